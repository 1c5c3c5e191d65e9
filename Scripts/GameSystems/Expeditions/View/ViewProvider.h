#pragma once

#include <memory>
#include <vector>

#include "Engine/Assets/Asset.h"
#include "Engine/Core/Ref.h"
#include "Scripts/GameSystems/Expeditions/View/IViewProvider.h"
#include "Scripts/UI/Expeditions/Cards/CardSelectionPanel.h"

namespace lk {

class BattleModel;
class ExpeditionEvent;
class ExpeditionMapRoot;
class ExpeditionsCore;
class GameCore;
class IBattleViewProvider;
class LootItem;
class VisualCore;
struct BattleData;

/// The screen side of one run. It belongs to the run's model and plays on that run's map.
class ViewProvider final : public IViewProvider {
 public:
  /// The core's map root must exist already.
  ViewProvider(Ref<ExpeditionsCore> core, std::shared_ptr<IBattleViewProvider> battleView);

  std::shared_ptr<IBattleViewProvider> GetBattleView() const override { return _battleView; }
  Ref<GameCore> GetGameCore() const override;
  Ref<ExpeditionMapRoot> ExpeditionView() const;

  void OnGiveLoot(const std::vector<Asset<LootItem>>& loot) override;
  void OnRunEvent(Asset<ExpeditionEvent> journeyEvent) override;
  void BattleBegin(std::shared_ptr<BattleModel> battle) override;
  void OnDie() override;
  void OnBattleEnd(std::shared_ptr<BattleData> data) override;
  void OnManaCostUpdated() override;
  void CardSelection(CardSelectionPanelData data) override;
  void JourneyRegularEnd();

 private:
  Ref<ExpeditionsCore> _core;
  Ref<VisualCore> _visualCore;
  std::shared_ptr<IBattleViewProvider> _battleView;
};

}  // namespace lk
