/*
 * Holds ten text keys, filled through Describe and mostly handed out by const reference, so such a
 * reference must not outlive the object. The three keys for parts of the day have no getters of
 * their own and are chosen by GetDayPartKey.
 */
#pragma once

#include <string>

#include "Scripts/Cores/Data/LocalizableSO.h"
#include "Scripts/Cores/Days/PartOfDay.h"

namespace lk {

/// The text keys that descriptions of tasks and difficulties are put together from.
class LocCoreSpecialWords final : public LocalizableSO {
 public:
  const std::string& DifficultHealth() const { return _difficultHealth; }
  const std::string& DifficultMana() const { return _difficultMana; }
  const std::string& DifficultEnemyHealth() const { return _difficultEnemyHealth; }
  const std::string& ResourceTask() const { return _resourceTask; }
  const std::string& JourneyTask() const { return _journeyTask; }
  const std::string& JourneyBossTask() const { return _journeyBossTask; }
  const std::string& LocationTask() const { return _locationTask; }
  // Returns a copy, since the result may be a literal with no field behind it.
  std::string GetDayPartKey(PartOfDay part) const;

  std::string_view LocalizationPackName() const override;
  void Describe(Fields& fields) override;

 private:
  std::string _difficultHealth;
  std::string _difficultMana;
  std::string _difficultEnemyHealth;
  std::string _resourceTask;
  std::string _journeyTask;
  std::string _journeyBossTask;
  std::string _locationTask;
  // Serves PartOfDay::Morning.
  std::string _day;
  std::string _evening;
  std::string _night;
};

}  // namespace lk
