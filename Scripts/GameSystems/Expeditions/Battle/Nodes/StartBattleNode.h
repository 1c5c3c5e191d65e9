#pragma once

#include "Scripts/GameSystems/Expeditions/Visual/IVisualNode.h"

namespace lk {

class BattleModel;

/// Takes the player from the map into a battle, and holds the map's steps until that has been decided.
class StartBattleNode final : public IVisualNode {
 public:
  explicit StartBattleNode(std::shared_ptr<BattleModel> battle) : _battle(std::move(battle)) {}
  Task<> Execute(Ref<VisualCore> core, CancellationToken token) override;

 private:
  void Begin(const VisualCore& core) const;

  std::shared_ptr<BattleModel> _battle;
};

}  // namespace lk
