/*
 * Holds a story's authored data and hands out its finishing tasks and actions without the empty
 * entries.
 */
#include "Scripts/GameSystems/StorySystem/Story.h"

#include "Scripts/GameSystems/StorySystem/StoryTask.h"

namespace lk {

// If nothing is left, StoryState::IsCompleteByTask stays false and the story does not end through
// its tasks.
std::vector<std::string> Story::CompleteReqGuids() const {
  std::vector<std::string> guids;
  for (const Asset<StoryTask>& task : _completeReq) {
    if (!task.IsEmpty()) guids.push_back(task.Guid());
  }
  return guids;
}

Authored<IStoryAction> Story::CompleteActions() const {
  Authored<IStoryAction> actions = _completeActions;
  // Erases from the local copy; the asset's own list keeps its entries.
  std::erase(actions, nullptr);
  return actions;
}

void Story::Describe(Fields& fields) {
  LocalizableSO::Describe(fields);
  fields("_storyName", _storyName);
  fields("_description", _description);
  fields("_startTasks", _startTasks);
  fields("_completeReq", _completeReq);
  fields("_completeActions", _completeActions);
}

}  // namespace lk
