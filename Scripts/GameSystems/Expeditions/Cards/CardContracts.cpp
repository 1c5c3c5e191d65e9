/*
 * Builds the context that a card's effects share and resolves whether one of them means the caster
 * or the target.
 */
#include "Scripts/GameSystems/Expeditions/Cards/CardContracts.h"

#include "Engine/Core/UnknownValue.h"
#include "Scripts/GameSystems/Expeditions/Cards/CardItem.h"
#include "Scripts/GameSystems/Expeditions/Visual/NodesGroup.h"

namespace lk {

// Item is taken from the same card, so the two always agree. The context holds references, so card
// and creature must outlive it.
UseItemContext::UseItemContext(CardItem& card, CreatureModel& source, NodesGroup* group)
    : Item(card.Item()), Card(card), Source(source), Group(group) {}

CreatureModel& Choose(BattleTarget choice, const UseItemContext& context, CreatureModel& target) {
  switch (choice) {
    case BattleTarget::Caster:
      return context.Source;
    case BattleTarget::Target:
      return target;
  }
  // Reached only by a value outside the enum, such as one from bad data.
  ThrowUnknown(choice);
}

}  // namespace lk
