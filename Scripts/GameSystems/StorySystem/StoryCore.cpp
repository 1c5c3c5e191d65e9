/*
 * Keeps the state of each begun story under the story's GUID and is where the game changes and
 * queries them. A request is checked here, carried out by StoryState, and then announced to the
 * journal. Completing a task or starting a new day is followed by an end check, which may complete
 * the story and run its actions. Those actions can call back into this class, so stages are set
 * before actions run and walks use copies.
 */
#include "Scripts/GameSystems/StorySystem/StoryCore.h"

#include <limits>

#include "Scripts/Cores/Days/DaysCore.h"
#include "Scripts/Cores/Game/GameCore.h"
#include "Scripts/Cores/Localization/LocShortcuts.h"
#include "Scripts/Cores/Main/MainCore.h"
#include "Scripts/Cores/Save/SaveUtility.h"
#include "Scripts/GameSystems/StorySystem/UpdateJournalMessage.h"

namespace lk {

using MyException::HandledException;

std::vector<std::shared_ptr<StoryState>> StoryCore::Stories() const {
  const auto states = std::views::values(_data.Stories);
  return {states.begin(), states.end()};
}

void StoryCore::StoryBegin(const Asset<Story>& story) {
  if (StateOf(story)) return HandledException("Story was run", story.Get());
  // The constructor of the state also starts the story's start tasks on the same day.
  AddState(story, Today());
  UpdateJournalMessage::Send();
}

// Does not ask whether the required tasks are done: the tasks still open are completed along with
// the story.
void StoryCore::CompleteStory(const Asset<Story>& story) {
  const auto state = StateOf(story);
  if (!state) return HandledException("Story not exist", story.Get());
  if (state->Stage() == StoryStage::Success) {
    return HandledException("Story: " + story.Guid() + " was completed", story.Get());
  }
  Complete(*state);
}

void StoryCore::StartTask(const Asset<StoryTask>& task) {
  auto state = StateOf(task->Parent());
  if (!state) state = AddState(task->Parent(), 0);
  // Checked after AddState, which may just have started this very task as one of the story's start
  // tasks.
  if (state->HasTask(task)) return;
  state->StartTask(task, Today());
  UpdateJournalMessage::Send();
}

void StoryCore::StartTaskSingle(GameCore& core, const Asset<StoryTask>& task) {
  const auto state = StateOf(task->Parent());
  // Checked before anything is completed, so a repeated call leaves the open tasks alone. A story
  // that has not begun is not begun here.
  if (!state || state->HasTask(task)) return;
  // Must come before StartTask, or the new task would be completed with the others.
  state->CompleteOpenTasks(core);
  StartTask(task);
}

void StoryCore::CompleteTask(const Asset<StoryTask>& task) {
  if (!task) return HandledException("task is null", this);
  const auto state = StateOf(task->Parent());
  if (!state) return HandledException("The story of the task has not begun", task.Get());
  state->CompleteTask(*Origin(), task);
  UpdateJournalMessage::Send();
  // The task's actions may have ended the story already; the check then does nothing.
  CheckStoryEnd(*state);
}

// The stage test keeps a finished story from running its completion actions a second time.
void StoryCore::CheckStoryEnd(StoryState& state) {
  if (state.Stage() != StoryStage::Success && state.IsCompleteByTask()) Complete(state);
}

StoryStage StoryCore::GetStoryStage(std::string_view storyGuid) const {
  if (storyGuid.empty()) return StoryStage::Success;
  const auto state = _data.Stories.ValueOr(storyGuid);
  return state ? state->Stage() : StoryStage::None;
}

StoryStage StoryCore::GetStoryStage(const Asset<Story>& story) const {
  if (story) return GetStoryStage(story.Guid());
  HandledException("story is null", this);
  return StoryStage::None;
}

// The extremes are meant for comparing: today >= result holds at once without a GUID, and on no
// ordinary day for an unfinished story. Do not subtract them, as 5 minus the smallest integer
// overflows.
int StoryCore::GetCompleteDay(std::string_view storyGuid) const {
  if (storyGuid.empty()) return std::numeric_limits<int>::min();
  const auto state = _data.Stories.ValueOr(storyGuid);
  return state && state->Stage() == StoryStage::Success ? state->CompleteDay() : std::numeric_limits<int>::max();
}

StoryStage StoryCore::GetTaskStage(const Asset<StoryTask>& task) const {
  if (!task || !task->Parent()) {
    HandledException(task ? "task Parent is null" : "task is null", task.Get());
    return StoryStage::None;
  }
  const auto state = StateOf(task->Parent());
  // A temporarily disabled task comes back as None from the state as well.
  return state ? state->GetTaskStage(task) : StoryStage::None;
}

int StoryCore::Today() const { return OriginParts().GetPart<DaysCore>()->Days(); }

std::string StoryCore::TaskPlaceholder() const { return LocShortcuts::GetLoc(Origin(), _placeholderTaskLoc); }

void StoryCore::OnNewDay(int dayNum) {
  // Walks a copy, since completion actions may begin stories and so change the map. A story begun
  // that way gets its first new day tomorrow.
  const auto stories = Stories();
  for (const auto& state : stories) state->OnNewDay(*Origin(), dayNum);
  // A second pass, so that tasks finished by the actions of a later story still count for an
  // earlier one.
  for (const auto& state : stories) CheckStoryEnd(*state);
}

Node StoryCore::GetDataObject() { return Serializer::ToNode(_data); }

Task<> StoryCore::LoadData(Bytes data) {
  // Taken over only when it is ready, so that nobody meets a state without its story.
  auto loaded = SaveUtility::DeserializeOrDefault<Data>(data);
  co_await SaveExtensions::LoadAll(std::views::values(loaded.Stories));
  // Needs the assets, so it follows LoadAll. A story whose asset is gone is dropped and will be
  // missing from the next save, whereas StoryState keeps such a task.
  loaded.Stories.RemoveIf([](const auto& entry) { return !entry.second || !entry.second->GetAsset(); });
  _data = std::move(loaded);
}

// Leaves it to the callers to check that the story has no state yet.
std::shared_ptr<StoryState> StoryCore::AddState(const Asset<Story>& story, int day) {
  return _data.Stories.Add(story.Guid(), std::make_shared<StoryState>(story, day));
}

void StoryCore::Complete(StoryState& state) {
  state.OnComplete(*this);
  UpdateJournalMessage::Send();
}

Ref<StoryCore> StoryCoreShortcuts::StoryCore(Ref<GameCore> core) { return core->GetPart<lk::StoryCore>(); }

Ref<StoryCore> StoryCoreShortcuts::StoryCore(Ref<MainCore> core) { return StoryCore(core->GetPart<GameCore>()); }

}  // namespace lk
