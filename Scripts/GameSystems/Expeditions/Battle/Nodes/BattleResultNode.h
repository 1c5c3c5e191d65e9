#pragma once

#include "Scripts/GameSystems/Expeditions/Visual/IVisualNode.h"

namespace lk {

class BattleView;
class ExpeditionModel;
class UIRoot;
struct BattleData;

/// Ends a battle on the map's player: waits until all of it has been shown, hands out the rewards or reports the
/// defeat, and returns to the map.
class BattleResultNode final : public IVisualNode {
 public:
  explicit BattleResultNode(std::shared_ptr<BattleData> data) : _data(std::move(data)) {}
  Task<> Execute(Ref<VisualCore> core, CancellationToken token) override;

 private:
  Task<> ShowRewardItems();
  Task<> ShowRewardCards();
  Task<> CompleteBattle();
  bool LeaveScene();
  void ReportDefeat() const;

  std::shared_ptr<BattleData> _data;
  CancellationToken _token;
  Ref<BattleView> _view;
  Ref<ExpeditionModel> _expedition;
  Ref<UIRoot> _ui;
  bool _isAnswered = false;
};

}  // namespace lk
