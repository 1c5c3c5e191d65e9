/*
 * Tracks the stage of one story and of its tasks, and moves them forward. A task is completed by
 * request, with the whole story, or on a new day when its timer has run out. Each completion sets
 * the stage first and then runs authored actions, which may start or complete other tasks here.
 * StoryCore announces most changes; only a follow-up task started by a timer is announced from
 * here.
 */
#include "Scripts/GameSystems/StorySystem/StoryState.h"

#include "Scripts/Cores/Game/GameCore.h"
#include "Scripts/Framework/Pools/CacheSet.h"
#include "Scripts/GameSystems/StorySystem/StoryCore.h"
#include "Scripts/GameSystems/StorySystem/UpdateJournalMessage.h"

namespace lk {

using MyException::HandledException;

// Start tasks go through StartTask, so an empty or repeated entry is reported and left out.
StoryState::StoryState(const Asset<Story>& story, int day) : AssetState(story), _stage(StoryStage::Active) {
  for (const Asset<StoryTask>& task : story->StartTasks()) StartTask(task, day);
}

// Takes over just the listed tasks with their stages; the story's own start tasks are not added.
// Their timers count from day 0, the default of StoryTaskState.
StoryState::StoryState(const PresetStory& preset) : AssetState(preset.Story), _stage(preset.Stage) {
  for (const TaskPreset& task : preset.Tasks) _tasks.Set(task.Task.Guid(), std::make_shared<StoryTaskState>(task));
}

std::vector<std::shared_ptr<StoryTaskState>> StoryState::Tasks() const {
  std::vector<std::shared_ptr<StoryTaskState>> tasks;
  for (const auto& [guid, task] : _tasks) {
    if (task && task->GetAsset()) tasks.push_back(task);
  }
  return tasks;
}

StoryStage StoryState::GetTaskStage(const Asset<StoryTask>& task) const {
  const auto state = _tasks.ValueOr(task.Guid());
  return state && !task->TemporaryDisabled() ? state->Stage() : StoryStage::None;
}

// The test for an empty list matters, because all_of is true for no elements and would end such a
// story at the first check. A required task that has not begun counts as unfinished.
bool StoryState::IsCompleteByTask() const {
  const std::vector<std::string> required = GetAsset()->CompleteReqGuids();
  return !required.empty() && std::ranges::all_of(required, [this](const std::string& guid) {
    const auto state = _tasks.ValueOr(guid);
    return state && state->Stage() == StoryStage::Success;
  });
}

void StoryState::StartTask(const Asset<StoryTask>& task, int day) {
  if (!task) return HandledException("task is null", GetAsset().Get());
  // Completed tasks stay in the map, so a task can be started once per story state.
  if (HasTask(task)) return HandledException("task was started", task.Get());
  _tasks.Add(task.Guid(), std::make_shared<StoryTaskState>(task, day));
}

void StoryState::CompleteTask(GameCore& core, const Asset<StoryTask>& task) {
  if (!task) return HandledException("task is null", GetAsset().Get());
  const auto state = _tasks.ValueOr(task.Guid());
  if (!state) return HandledException("task not started", task.Get());
  // Keeps the task's completion actions from running twice.
  if (state->Stage() == StoryStage::Success) return HandledException("task was already completed", task.Get());
  state->OnComplete(core);
}

void StoryState::CompleteOpenTasks(GameCore& core) {
  for (const auto& task : Tasks()) {
    // The stage is read when the task's turn comes, as the actions of an earlier one may have
    // completed it. Tasks started by those actions are not in the copy and stay open.
    if (task->Stage() != StoryStage::Success) task->OnComplete(core);
  }
}

void StoryState::OnComplete(StoryCore& stories) {
  GameCore& core = *stories.Origin();
  // Set before any action runs, so that an action leading back to CheckStoryEnd finds the story
  // finished and does not complete it again.
  _stage = StoryStage::Success;
  // Set before the actions too, whose conditions may count the days since this story's end.
  _completeDay = stories.Today();
  CompleteOpenTasks(core);
  SafeExtensions::SafeInvoke(GetAsset()->CompleteActions(), core, stories);
}

void StoryState::OnNewDay(GameCore& core, int dayNum) {
  // Due tasks are gathered before any is completed. A follow-up with 0 days, started in the second
  // loop, therefore waits for the next new day instead of finishing in this one.
  auto due = CacheSet<Ref<StoryTaskState>>::Get();
  for (const auto& task : Tasks()) {
    if (task->GetAsset()->IsHasDayDimer() && task->DaysLeft(dayNum) <= 0) due.Add(task);
  }
  for (const Ref<StoryTaskState>& task : due) {
    // Skips timers finished on earlier days, which are gathered too, and those completed a moment
    // ago by another task's actions.
    if (task->Stage() == StoryStage::Success) continue;
    task->OnComplete(core);
    if (const Asset<StoryTask>& next = task->GetAsset()->NextTask()) {
      StartTask(next, dayNum);
      UpdateJournalMessage::Send();
    }
  }
}

Task<> StoryState::Load() {
  co_await AssetState::Load();
  co_await SaveExtensions::LoadAll(std::views::values(_tasks));
}

void StoryState::Describe(Fields& fields) {
  AssetState::Describe(fields);
  fields("_tasks", _tasks);
  fields("_stage", _stage);
  // This key has no underscore, unlike its neighbours. Under another name the day in existing
  // saves would not be found.
  fields("CompleteDay", _completeDay);
}

}  // namespace lk
