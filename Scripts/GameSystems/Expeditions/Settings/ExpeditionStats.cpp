/*
 * Ties the hero's starting values to their field names; the defaults in the header stand until
 * Describe replaces them.
 */
#include "Scripts/GameSystems/Expeditions/Settings/ExpeditionStats.h"

#include "Engine/Serialization/Codecs.h"

namespace lk {

void ExpeditionStats::Describe(Fields& fields) {
  fields("_startHp", _startHp);
  fields("_maxCamp", _maxCamp);
  fields("_cardsInHand", _cardsInHand);
  fields("_deckSize", _deckSize);
  fields("_deckCost", _deckCost);
  fields("_inventorySize", _inventorySize);
}

}  // namespace lk
