/*
 * Ties the icon and the battle list of a map point to the field names in its data.
 */
#include "Scripts/GameSystems/Expeditions/Settings/ExpeditionBattles.h"

#include "Engine/Serialization/Codecs.h"
#include "Scripts/GameSystems/Expeditions/Battle/ExpeditionBattleSettings.h"

namespace lk {

void ExpeditionBattles::Describe(Fields& fields) {
  fields("_iconType", _iconType);
  fields("_battles", _battles);
}

}  // namespace lk
