/*
 * Ties an expedition's text keys, options and map template to their field names, after the fields
 * of the localizable base.
 */
#include "Scripts/GameSystems/Expeditions/Settings/ExpeditionMapSettings.h"

#include "Engine/Serialization/Codecs.h"
#include "Scripts/GameSystems/Expeditions/Map/ExpeditionMapRoot.h"

namespace lk {

void ExpeditionMapSettings::Describe(Fields& fields) {
  LocalizableSO::Describe(fields);
  fields("_expeditionName", _expeditionName);
  fields("_description", _description);
  fields("_options", _options);
  fields("_map", _map);
}

}  // namespace lk
