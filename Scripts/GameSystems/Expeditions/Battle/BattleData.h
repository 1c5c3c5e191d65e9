#pragma once

#include <optional>
#include <vector>

#include "Engine/Assets/Asset.h"

namespace lk {

class ExpeditionBattleSettings;
class LootItemState;

enum class BattleSide { Left, Right };
enum class BattleResult { None, PlayerWin, AIWin };

/// The record of one battle, shared by the expedition, the battle and the view.
struct BattleData {
  Asset<ExpeditionBattleSettings> Battle;
  int Seed = 0;
  BattleResult Result = BattleResult::None;
  /// Absent until the expedition rolls it after the battle.
  std::optional<std::vector<std::shared_ptr<LootItemState>>> Loot;
};

}  // namespace lk
