/*
 * Describes the stored fields of a new game's preset and of its small tag and word records.
 */
#include "Scripts/Cores/Save/GamePreset.h"

#include "Scripts/Framework/Tags/ScriptableTag.h"
#include "Scripts/GameSystems/Vault/BuildingSettings.h"

namespace lk {

// Stored names carry an underscore here but not in PresetSpecialWord; each must match its own
// data.
void PresetTag::Describe(Fields& fields) {
  fields("_tag", Tag);
  fields("_value", Value);
}

void PresetSpecialWord::Describe(Fields& fields) {
  fields("Key", Key);
  fields("Value", Value);
}

void GamePreset::Describe(Fields& fields) {
  // The base class's fields are described too, since this override replaces its Describe.
  LocalizableSO::Describe(fields);
  fields("_startPoint", _startPoint);
  fields("_intro", _intro);
  fields("_tags", _tags);
  fields("_charactersProgress", _charactersProgress);
  fields("_stories", _stories);
  fields("_resources", _resources);
  fields("_specialWords", _specialWords);
  fields("_doneTutorials", _doneTutorials);
  fields("_openedBuildings", _openedBuildings);
  fields("_equipments", _equipments);
  fields("_openedPart", _openedPart);
}

}  // namespace lk
