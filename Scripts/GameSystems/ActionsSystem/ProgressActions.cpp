/*
 * Carries out the actions that move a game forward: stories and tasks through StoryCore, and tags,
 * resources and interface parts directly in the current GameSave. Each Invoke picks its call from
 * the authored fields and keeps nothing itself, so running an action again applies it again.
 */
#include "Scripts/GameSystems/ActionsSystem/ProgressActions.h"

#include "Scripts/Cores/Game/GameCore.h"
#include "Scripts/Cores/Save/GameSave.h"
#include "Scripts/GameSystems/StorySystem/StoryCore.h"

namespace lk {

void StoryAction::Invoke(GameCore& core) {
  const Ref<StoryCore> stories = core.GetPart<StoryCore>();
  _action == Action::Begin ? stories->StoryBegin(_story) : stories->CompleteStory(_story);
}

void StoryAction::Describe(Fields& fields) {
  fields("_story", _story);
  fields("_action", _action);
}

void TaskAction::Invoke(GameCore& core) {
  const Ref<StoryCore> stories = core.GetPart<StoryCore>();
  // Complete returns here, so _completeOtherTasksInQuest matters only when a task is started.
  if (_logic == Logic::Complete) return stories->CompleteTask(_storyTask);
  _completeOtherTasksInQuest ? stories->StartTaskSingle(core, _storyTask) : stories->StartTask(_storyTask);
}

void TaskAction::Describe(Fields& fields) {
  fields("_storyTask", _storyTask);
  fields("_logic", _logic);
  fields("_completeOtherTasksInQuest", _completeOtherTasksInQuest);
}

void TagAction::Invoke(GameCore& core) {
  const Ref<GameSave> save = core.GetGameSave();
  if (!save) return;
  switch (_logic) {
    case TagLogic::ChangeValue:
      return save->Tags().ChangeTagValue(_tag, _changeValue);
    case TagLogic::Remove:
      return save->Tags().RemoveTag(_tag);
    case TagLogic::Add:
      // The same call as ChangeValue with a fixed step of 1; _changeValue is ignored.
      return save->Tags().ChangeTagValue(_tag, 1);
  }
  // Every TagLogic value returns from the switch, so only a value outside the enum gets here.
  throw std::out_of_range("_logic");
}

void TagAction::Describe(Fields& fields) {
  fields("_tag", _tag);
  fields("_logic", _logic);
  fields("_changeValue", _changeValue);
}

void ResourceAction::Invoke(GameCore& core) {
  // Entries are applied one by one in list order, so a resource listed twice is changed twice. An
  // empty list changes nothing.
  for (const ResourceValue& amount : _resources) core.GetGameSave()->Resources().ChangeResourceCount(amount);
}

void ResourceAction::Describe(Fields& fields) { fields("_resources", _resources); }

void OpenUIPart::Invoke(GameCore& core) { core.GetGameSave()->OpenUIPart(_uiPart); }

void OpenUIPart::Describe(Fields& fields) { fields("_uiPart", _uiPart); }

}  // namespace lk
