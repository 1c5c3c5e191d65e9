/*
 * Holds a task's authored data and builds its line of text in the current language. GetDescription
 * tries the disabled placeholder first, then the custom text, and last the wording for the task's
 * kind. The helpers join translated headings from the special words with names taken from the
 * task's targets.
 */
#include "Scripts/GameSystems/StorySystem/StoryTask.h"

#include "Scripts/Cores/Localization/LocCore.h"
#include "Scripts/Cores/Localization/LocCoreSpecialWords.h"
#include "Scripts/Cores/Main/MainCore.h"
#include "Scripts/GameSystems/CharsCore/CharacterSettings.h"
#include "Scripts/GameSystems/Expeditions/Settings/ExpeditionMapSettings.h"
#include "Scripts/GameSystems/StorySystem/StoryCore.h"

namespace lk {

std::string StoryTask::GetDescription(const LocCore& loc) const {
  // Comes first, so the placeholder also hides a custom text.
  if (_temporaryDisabled) return StoryCoreShortcuts::StoryCore(loc.Origin())->TaskPlaceholder();
  // Lets a task of any kind use its own text in place of the composed one.
  if (_customLocalization) return loc.GetLoc(_taskDescription);
  switch (_type) {
    case Options::Base:
    case Options::DayTimer:
      return loc.GetLoc(_taskDescription);
    case Options::ResourcesCost:
      return DescribeCost(loc);
    case Options::Journey:
      return DescribeJourney(loc, loc.SpecialWords()->JourneyTask());
    case Options::JourneyBoss:
      return DescribeJourney(loc, loc.SpecialWords()->JourneyBossTask());
    case Options::Location:
      return DescribeLocation(loc);
  }
  // Reached only when _type holds a number outside the enum. A new kind needs its own case above,
  // or its tasks will throw here.
  throw std::out_of_range("_type");
}

// With the name Anna and the heading Bring, the line starts "Anna:Bring" and the text of each cost
// follows in list order, with no separator added here.
std::string StoryTask::DescribeCost(const LocCore& loc) const {
  std::string text = _targetCharacter ? loc.GetLoc(_targetCharacter->NameKey()) : "";
  text += ":" + loc.GetLoc(loc.SpecialWords()->ResourceTask());
  for (const ResourceValue& cost : _cost) text += cost.GetLocDesc(loc);
  return text;
}

// Both journey kinds share this and differ only in the heading key. Without a target expedition
// the heading and its colon stand alone.
std::string StoryTask::DescribeJourney(const LocCore& loc, std::string_view headingKey) const {
  return loc.GetLoc(headingKey) + ": " + (_targetExpedition ? loc.GetLoc(_targetExpedition->NameKey()) : "");
}

// With the heading Visit, the place Harbour and the day part Morning this gives
// "Visit:Harbour.Morning"; when no day part is shown it stops after the full stop.
std::string StoryTask::DescribeLocation(const LocCore& loc) const {
  const LocCoreSpecialWords& words = *loc.SpecialWords();
  const std::string place = loc.GetLoc(words.LocationTask()) + ":" + loc.GetLoc(_locationKey) + ".";
  return ShowDayPart() ? place + loc.GetLoc(words.GetDayPartKey(_locationDayPart)) : place;
}

// The fields of all kinds are bound, whatever _type is, so changing the kind does not lose the
// values of another.
void StoryTask::Describe(Fields& fields) {
  LocalizableSO::Describe(fields);
  fields("_temporaryDisabled", _temporaryDisabled);
  fields("_parent", _parent);
  fields("_type", _type);
  fields("_customLocalization", _customLocalization);
  fields("_taskDescription", _taskDescription);
  fields("_days", _days);
  fields("_locationKey", _locationKey);
  fields("_withDayPart", _withDayPart);
  fields("_locationDayPart", _locationDayPart);
  fields("_targetCharacter", _targetCharacter);
  fields("_cost", _cost);
  CheckCost(fields, "_cost", _cost);
  fields("_nextTask", _nextTask);
  fields("_targetExpedition", _targetExpedition);
  fields("_completeActions", _completeActions);
}

}  // namespace lk
