#pragma once

#include "Scripts/GameSystems/StorySystem/Story.h"
#include "Scripts/GameSystems/StorySystem/StoryTaskState.h"

namespace lk {

class StoryCore;

/// What one game remembers about a story that has begun. Shared-owned by StoryCore, through which the game changes it.
/// The state of a task whose asset is gone is kept for the save and otherwise passed over.
class StoryState final : public AssetState<Story> {
 public:
  StoryState() = default;
  /// The story's start tasks begin on that day.
  StoryState(const Asset<Story>& story, int day);
  explicit StoryState(const PresetStory& preset);

  StoryStage Stage() const { return _stage; }
  int CompleteDay() const { return _completeDay; }
  /// A copy, in the order they began, so completion actions may start others during a walk.
  std::vector<std::shared_ptr<StoryTaskState>> Tasks() const;
  bool HasTask(const Asset<StoryTask>& task) const { return _tasks.Contains(task.Guid()); }
  StoryStage GetTaskStage(const Asset<StoryTask>& task) const;
  bool IsCompleteByTask() const;

  void StartTask(const Asset<StoryTask>& task, int day);
  void CompleteTask(GameCore& core, const Asset<StoryTask>& task);
  void CompleteOpenTasks(GameCore& core);
  void OnComplete(StoryCore& stories);
  void OnNewDay(GameCore& core, int dayNum);

  Task<> Load() override;
  void Describe(Fields& fields) override;

 private:
  OrderedMap<std::string, std::shared_ptr<StoryTaskState>> _tasks;
  StoryStage _stage = StoryStage::None;
  int _completeDay = 0;
};

}  // namespace lk
