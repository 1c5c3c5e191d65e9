/*
 * Keeps the slot table of a battle, in which a null pointer marks an empty slot. The lists are
 * built anew at each call, so slots may change while a caller walks one.
 */
#include "Scripts/GameSystems/Expeditions/Battle/BattleModelState.h"

#include "Scripts/GameSystems/Expeditions/Battle/CreatureModel.h"

namespace lk {

CreatureList BattleModelState::Side(BattleSide side) const {
  CreatureList creatures;
  for (CreatureModel* creature : SlotsOf(side)) {
    if (creature) creatures.push_back(creature);
  }
  return creatures;
}

CreatureList BattleModelState::GetAlliesFor(const CreatureModel& creature) const { return Side(creature.Side()); }

CreatureList BattleModelState::GetEnemiesFor(const CreatureModel& creature) const {
  return creature.Side() == BattleSide::Left ? RightSide() : LeftSide();
}

// Overwrites whoever stands in the slot. A position outside 0 to 2 makes at() throw, a negative
// one too, since the cast turns it into a huge index.
void BattleModelState::SetCreature(BattleSide side, int position, CreatureModel* creature) {
  (side == BattleSide::Left ? _leftSide : _rightSide).at(static_cast<size_t>(position)) = creature;
}

std::optional<int> BattleModelState::TryGetEmptyPosition(BattleSide side) const {
  const Slots& slots = SlotsOf(side);
  // With slots 0 and 2 taken, this finds 1.
  const auto* empty = std::ranges::find(slots, nullptr);
  return empty == slots.end() ? std::nullopt : std::optional(static_cast<int>(empty - slots.begin()));
}

}  // namespace lk
