/*
 * Names each text key for the serializer, which reaches the private strings through Describe. Each
 * name matches its member, leading underscore included.
 */
#include "Scripts/Cores/Localization/ProgressionKeys.h"

#include "Engine/Serialization/Fields.h"

namespace lk {

void ProgressionKeys::Describe(Fields& fields) {
  fields("_buff", _buff);
  fields("_camp", _camp);
  fields("_health", _health);
  fields("_deckSize", _deckSize);
  fields("_deckCost", _deckCost);
  fields("_maxMana", _maxMana);
  fields("_startMana", _startMana);
  fields("_inventory", _inventory);
  fields("_handSize", _handSize);
  fields("_startHandSize", _startHandSize);
}

}  // namespace lk
