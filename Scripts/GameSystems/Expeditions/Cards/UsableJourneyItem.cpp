/*
 * Holds what the cards of the squad and of enemies share: finding whom a card may aim at and
 * building its description. A card can be used when its target search finds anyone, so the two
 * answers come from the same rules. The search is a free function that takes type and filter as
 * arguments, so it also serves rules other than the item's own.
 */
#include "Scripts/GameSystems/Expeditions/Cards/UsableJourneyItem.h"

#include <charconv>

#include "Engine/Core/Format.h"
#include "Engine/Core/Log.h"
#include "Scripts/Framework/Values/ScriptableValues.h"
#include "Scripts/GameSystems/Expeditions/Battle/BattleModel.h"
#include "Scripts/GameSystems/Expeditions/Cards/Operation.h"

namespace lk {

void UseCardPhrase::Describe(Fields& fields) {
  fields("_chance", Chance);
  fields("_text", Text);
}

std::string UsableJourneyItem::FormatString(std::string_view format, std::span<const std::string> terms) {
  std::string text;
  for (size_t at = 0; at < format.size(); ++at) {
    // Finds the first non-digit after an opening brace. npos means either that no brace opens here
    // or that the digits run to the end of the text, so it must be ruled out before close is used
    // as an index.
    const size_t close = format[at] == '{' ? format.find_first_not_of("0123456789", at + 1) : std::string_view::npos;
    if (close == std::string_view::npos || close == at + 1 || format[close] != '}') {
      text += format[at];
      continue;
    }
    int number = 0;
    const bool fits = std::from_chars(&format[at + 1], &format[close], number).ec == std::errc();
    text += fits && number < std::ssize(terms) ? terms[static_cast<size_t>(number)] : Format("{{{}}}", number);
    // Goes on after the closing brace, so braces inside an inserted term are not read as
    // placeholders.
    at = close;
  }
  return text;
}

std::string UsableJourneyItem::GetFormattedDescription(const ILocalizationContainer& texts) const {
  std::string format = texts.GetLoc(_description);
  if (_descriptionProviders.empty()) return format;
  // One provider that is missing or throws costs all the terms: the raw text is returned,
  // placeholders included.
  try {
    auto terms = CacheList<std::string>::Get();
    for (const auto& provider : _descriptionProviders) terms.push_back(Required(provider).GetTermName(texts));
    return FormatString(format, terms);
  } catch (const std::exception& error) {
    Log::Warning(Log::TextOf(error), this);
    return format;
  }
}

CreatureList UsableJourneyItem::GetPotentialTargets(const UseItemContext& context) const {
  return CardSettingsShortcut::GetPotentialTargets(context.Source, context, _targetType, _targetFilter);
}

// True for any type that includes the caster, who is added without a check.
bool UsableJourneyItem::CanInvoke(CardItem& card, CreatureModel& caster) const {
  return !GetPotentialTargets({card, caster}).empty();
}

void UsableJourneyItem::Describe(Fields& fields) {
  LocalizableSO::Describe(fields);
  fields("_name", _name);
  fields("_description", _description);
  fields("_descriptionProviders", _descriptionProviders);
  fields("_cardTags", _cardTags);
  fields("_targetType", _targetType);
  fields("_targetCount", _targetCount);
  fields("_visualisation", _visualisation);
  fields("_values", _values);
  fields("_targetFilter", _targetFilter);
  fields("_targetsEffect", _targetsEffect);
  fields("_unTargetEffects", _unTargetEffects);
  fields("_phrasesBeforeUse", _phrasesBeforeUse);
  fields("_phrasesAfterUse", _phrasesAfterUse);
}

CreatureList CardSettingsShortcut::GetPotentialTargets(CreatureModel& caster, const UseItemContext& context,
                                                       TargetType type,
                                                       const Authored<IJourneyBattleCondition>& filter) {
  using enum TargetType;
  // Relies on Enemies being the first enumerator and All the last. A new type must go between them
  // and be handled in the three tests below.
  if (type < Enemies || type > All) ThrowUnknown(type);

  CreatureList targets;
  const auto addPassing = [&](Creatures candidates) {
    for (CreatureModel* candidate : candidates) {
      // The caster has a step of its own below, so it is skipped here and not listed twice. The
      // dead drop out before the filter is asked.
      if (candidate != &caster && candidate->IsAlive() && ConditionsPass(Quantifier::All, filter, context, *candidate))
        targets.push_back(candidate);
    }
  };
  // AlliesAndSelf takes this step and the next, Self only the next, and All takes all three.
  if (type != Enemies && type != Self) addPassing(caster.Battle()->GetAlliesFor(caster));
  if (type != Enemies && type != Allies) targets.push_back(&caster);
  if (type == Enemies || type == All) addPassing(caster.Battle()->GetEnemiesFor(caster));
  return targets;
}

}  // namespace lk
