/*
 * Builds the player's text for a difficulty and ties its values to their field names.
 */
#include "Scripts/GameSystems/Expeditions/Settings/ExpeditionDifficultSettings.h"

#include "Engine/Core/Format.h"
#include "Engine/Core/Math.h"
#include "Engine/Serialization/Codecs.h"
#include "Scripts/Cores/Localization/LocCore.h"
#include "Scripts/Cores/Localization/LocCoreSpecialWords.h"

namespace lk {

std::string ExpeditionDifficultSettings::GetDescription(const LocCore& core) const {
  const LocCoreSpecialWords& words = *core.SpecialWords();
  // Gives two lines, each ending in a line break. The modifier is a factor shown as a whole
  // percentage: 1.25 is printed as 125%.
  return Format("{0}: {1}\n", core.GetLoc(words.DifficultHealth()), _bonusHealth) +
         Format("{0}: {1}%\n", core.GetLoc(words.DifficultEnemyHealth()), RoundToInt(_enemyHealthMod * 100.0f));
}

void ExpeditionDifficultSettings::Describe(Fields& fields) {
  // Adds the fields of the base class ahead of its own.
  LocalizableSO::Describe(fields);
  fields("_difficultName", _difficultName);
  fields("_bonusHealth", _bonusHealth);
  fields("_enemyHealthMod", _enemyHealthMod);
}

}  // namespace lk
