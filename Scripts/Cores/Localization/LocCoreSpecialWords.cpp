/*
 * Picks the text key for a part of the day, names the UI table as the pack of these keys, and
 * lists the fields to the serializer after those of the base class.
 */
#include "Scripts/Cores/Localization/LocCoreSpecialWords.h"

#include "Scripts/Cores/Localization/LocCash.h"

namespace lk {

std::string LocCoreSpecialWords::GetDayPartKey(PartOfDay part) const {
  switch (part) {
    case PartOfDay::Morning:
      return _day;
    case PartOfDay::Evening:
      return _evening;
    case PartOfDay::Night:
      return _night;
  }
  // Reached by a value outside the three cases; this is a literal, not one of the stored keys.
  return "[Any]";
}

std::string_view LocCoreSpecialWords::LocalizationPackName() const { return LocCash::kUi; }

void LocCoreSpecialWords::Describe(Fields& fields) {
  LocalizableSO::Describe(fields);
  fields("_difficultHealth", _difficultHealth);
  fields("_difficultMana", _difficultMana);
  fields("_difficultEnemyHealth", _difficultEnemyHealth);
  fields("_resourceTask", _resourceTask);
  fields("_journeyTask", _journeyTask);
  fields("_journeyBossTask", _journeyBossTask);
  fields("_locationTask", _locationTask);
  fields("_day", _day);
  fields("_evening", _evening);
  fields("_night", _night);
}

}  // namespace lk
