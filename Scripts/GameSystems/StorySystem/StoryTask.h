#pragma once

#include "Scripts/Cores/Data/LocalizableSO.h"
#include "Scripts/Cores/Days/PartOfDay.h"
#include "Scripts/Cores/Game/SafeExtensions.h"
#include "Scripts/Cores/Resources/ResourceValue.h"

namespace lk {

class CharacterSettings;
class ExpeditionMapSettings;
class LocCore;
class Story;

/// One step of a story. Its kind decides how it is described; only a day timer completes by itself.
class StoryTask final : public LocalizableSO {
 public:
  enum class Options { Base, DayTimer, ResourcesCost, Journey, JourneyBoss, Location };

  /// Such a task reads as not begun, whatever its state says.
  bool TemporaryDisabled() const { return _temporaryDisabled; }
  const Asset<Story>& Parent() const { return _parent; }
  bool IsHasDayDimer() const { return _type == Options::DayTimer; }
  bool IsJourneyTask() const { return _type == Options::Journey || _type == Options::JourneyBoss; }
  bool ShowDayPart() const { return _type == Options::Location && _withDayPart; }
  int Days() const { return _days; }
  const std::vector<ResourceValue>& Cost() const { return _cost; }
  /// Started when the day timer runs out.
  const Asset<StoryTask>& NextTask() const { return _nextTask; }
  const Asset<ExpeditionMapSettings>& TargetExpedition() const { return _targetExpedition; }
  const Authored<IStoryAction>& CompleteActions() const { return _completeActions; }

  /// The task's line in the current language.
  std::string GetDescription(const LocCore& loc) const;

  std::string_view LocalizationPackName() const override { return "stories.csv"; }
  void Describe(Fields& fields) override;

 private:
  std::string DescribeCost(const LocCore& loc) const;
  std::string DescribeJourney(const LocCore& loc, std::string_view headingKey) const;
  std::string DescribeLocation(const LocCore& loc) const;

  bool _temporaryDisabled = false;
  Asset<Story> _parent;
  Options _type = Options::Base;
  bool _customLocalization = false;
  std::string _taskDescription;
  int _days = 0;
  std::string _locationKey;
  bool _withDayPart = false;
  PartOfDay _locationDayPart = PartOfDay::Morning;
  Asset<CharacterSettings> _targetCharacter;
  std::vector<ResourceValue> _cost;
  Asset<StoryTask> _nextTask;
  Asset<ExpeditionMapSettings> _targetExpedition;
  Authored<IStoryAction> _completeActions;
};

}  // namespace lk
