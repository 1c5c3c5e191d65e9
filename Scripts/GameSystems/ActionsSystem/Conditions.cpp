/*
 * Answers authored yes-or-no questions about the running game. Each condition fetches the part or
 * save that holds the fact and compares it with its own settings, without storing anything between
 * calls.
 */
#include "Scripts/GameSystems/ActionsSystem/Conditions.h"

#include "Engine/Core/Math.h"
#include "Scripts/Cores/Days/DaysCore.h"
#include "Scripts/Cores/Game/GameCore.h"
#include "Scripts/Cores/Location/LocationManager.h"
#include "Scripts/Cores/Save/GameSave.h"
#include "Scripts/GameSystems/CharsCore/CharactersCore.h"
#include "Scripts/GameSystems/StorySystem/StoryCore.h"

namespace lk {

bool IsCurrentLocation::IsPass(GameCore& core) const {
  return core.GetPart<LocationManager>()->ActiveLocationGuid() == _targetScene.Guid();
}

void IsCurrentLocation::Describe(Fields& fields) { fields("_targetScene", _targetScene); }

bool IsHaveReputation::IsPass(GameCore& core) const {
  // The lookup that may return nothing is used here, so a character without a state counts as a
  // story value of 0. A comparison that 0 satisfies therefore passes for that character too.
  const Ref<CharacterState> state = core.GetPart<CharactersCore>()->GetCharacterStateOrDefault(_character.Guid());
  return MathClass::IsPass(_logic, _targetValue, state ? state->StoryValue() : 0);
}

void IsHaveReputation::Describe(Fields& fields) {
  fields("_character", _character);
  fields("_logic", _logic);
  fields("_targetValue", _targetValue);
}

bool IsKnowCharacter::IsPass(GameCore& core) const {
  // A character is known once a state exists for it; whether the player knows the name plays no
  // part.
  return static_cast<bool>(core.GetPart<CharactersCore>()->GetCharacterStateOrDefault(_character.Guid()));
}

void IsKnowCharacter::Describe(Fields& fields) { fields("_character", _character); }

bool IsPartOfDay::IsPass(GameCore& core) const { return core.GetPart<DaysCore>()->GetPartOfDay() == _partOfDay; }

void IsPartOfDay::Describe(Fields& fields) { fields("_partOfDay", _partOfDay); }

bool IsStoryStage::IsPass(GameCore& core) const {
  const Ref<StoryCore> stories = core.GetPart<StoryCore>();
  // Comparing the two booleans inverts the test for a logic other than `IsStage`: the quest must
  // then be at a different stage.
  if ((stories->GetStoryStage(_questRef) == _stage) != (_logic == Logic::IsStage)) return false;
  // The waiting time counts only for `Success` with a positive number of days. In the other cases
  // the stage alone decides, and an empty reference returns here before its GUID is needed.
  if (_stage != StoryStage::Success || _daysLeft <= 0 || !_questRef) return true;
  // `_daysLeft` is the least number of days since completion. With 2 and a quest completed on day
  // 5, day 6 gives 1 and fails, while day 7 gives 2 and passes.
  return SaturatingSubtract(stories->Today(), stories->GetCompleteDay(_questRef.Guid())) >= _daysLeft;
}

void IsStoryStage::Describe(Fields& fields) {
  fields("_questRef", _questRef);
  fields("_logic", _logic);
  fields("_stage", _stage);
  fields("_daysLeft", _daysLeft);
}

bool IsTaskState::IsPass(GameCore& core) const {
  return (core.GetPart<StoryCore>()->GetTaskStage(_task) == _stage) == (_logic == Logic::IsStage);
}

void IsTaskState::Describe(Fields& fields) {
  fields("_task", _task);
  fields("_logic", _logic);
  fields("_stage", _stage);
}

bool TagCondition::IsPass(GameCore& core) const {
  const Ref<GameSave> save = core.GetGameSave();
  // Without a save the condition fails whatever the comparison is, instead of treating the tag as
  // 0.
  return save && MathClass::IsPass(_logic, _value, save->Tags().GetTagValue(_tag));
}

void TagCondition::Describe(Fields& fields) {
  fields("_tag", _tag);
  fields("_logic", _logic);
  fields("_value", _value);
}

bool ResourceCondition::IsPass(GameCore& core) const {
  // An empty list passes, and the save is then not asked for. Otherwise each amount is checked
  // separately, and the first one that is not covered ends the search.
  return std::ranges::all_of(
      _resources, [&](const ResourceValue& amount) { return core.GetGameSave()->Resources().IsHasResources(amount); });
}

void ResourceCondition::Describe(Fields& fields) { fields("_resources", _resources); }

}  // namespace lk
