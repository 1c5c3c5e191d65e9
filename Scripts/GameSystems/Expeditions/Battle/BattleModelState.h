#pragma once

#include <array>
#include <optional>

#include "Scripts/GameSystems/Expeditions/Battle/BattleData.h"
#include "Scripts/GameSystems/Expeditions/Battle/CreatureList.h"

namespace lk {

/// Who stands where: three slots a side. The battle owns the creatures.
class BattleModelState {
 public:
  static constexpr int kFieldSize = 3;

  /// The occupied slots, in slot order.
  CreatureList Side(BattleSide side) const;
  CreatureList LeftSide() const { return Side(BattleSide::Left); }
  CreatureList RightSide() const { return Side(BattleSide::Right); }
  /// The creature itself is among them.
  CreatureList GetAlliesFor(const CreatureModel& creature) const;
  CreatureList GetEnemiesFor(const CreatureModel& creature) const;

  /// Null empties the slot.
  void SetCreature(BattleSide side, int position, CreatureModel* creature);
  /// The lowest empty slot.
  std::optional<int> TryGetEmptyPosition(BattleSide side) const;

 private:
  using Slots = std::array<CreatureModel*, kFieldSize>;

  const Slots& SlotsOf(BattleSide side) const { return side == BattleSide::Left ? _leftSide : _rightSide; }

  Slots _leftSide{};
  Slots _rightSide{};
};

}  // namespace lk
