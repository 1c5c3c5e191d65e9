#include "Scripts/GameSystems/Expeditions/Cards/IDescriptionProvider.h"

#include "Engine/Serialization/Fields.h"
#include "Scripts/GameSystems/Expeditions/Battle/Buffs/BuffSettings.h"
#include "Scripts/GameSystems/Expeditions/Cards/UsableJourneyItem.h"

namespace lk {

namespace {

/// Each language quotes a game word in its own marks; a table that does not say how shows the word bare.
constexpr std::string_view kQuotedTermKey = "card_term_quoted";

}  // namespace

std::string BuffNameProvider::GetTermName(const ILocalizationContainer& texts) const {
  const std::array<std::string, 1> name{texts.GetLoc(_buff->NameKey())};
  std::string quoted = texts.GetLoc(kQuotedTermKey);
  if (quoted.find("{0}") == std::string::npos) quoted = "{0}";
  return "<color=#428B9C>" + UsableJourneyItem::FormatString(quoted, name) + "</color>";
}

std::string BuffNameProvider::GetDescription(const ILocalizationContainer& texts) const {
  return texts.GetLoc(_buff->DescriptionKey());
}

void BuffNameProvider::Describe(Fields& fields) { fields("_buff", _buff); }

}  // namespace lk
