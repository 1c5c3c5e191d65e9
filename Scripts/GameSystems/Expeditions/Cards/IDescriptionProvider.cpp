#include "Scripts/GameSystems/Expeditions/Cards/IDescriptionProvider.h"

#include "Engine/Serialization/Fields.h"
#include "Scripts/GameSystems/Expeditions/Battle/Buffs/BuffSettings.h"

namespace lk {

std::string BuffNameProvider::GetTermName(const ILocalizationContainer& texts) const {
  return "<color=#428B9C>«" + texts.GetLoc(_buff->NameKey()) + "»</color>";
}

std::string BuffNameProvider::GetDescription(const ILocalizationContainer& texts) const {
  return texts.GetLoc(_buff->DescriptionKey());
}

void BuffNameProvider::Describe(Fields& fields) { fields("_buff", _buff); }

}  // namespace lk
