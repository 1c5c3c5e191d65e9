#pragma once

#include "Scripts/Cores/Data/AssetState.h"
#include "Scripts/GameSystems/StorySystem/PresetStory.h"
#include "Scripts/GameSystems/StorySystem/StoryTask.h"

namespace lk {

/// What one game remembers about a task that has begun. Shared-owned by its story's state.
class StoryTaskState final : public AssetState<StoryTask> {
 public:
  StoryTaskState() = default;
  StoryTaskState(const Asset<StoryTask>& task, int day)
      : AssetState(task), _startDay(day), _stage(StoryStage::Active) {}
  explicit StoryTaskState(const TaskPreset& preset) : AssetState(preset.Task), _stage(preset.Stage) {}

  int StartDay() const { return _startDay; }
  StoryStage Stage() const { return _stage; }
  /// The days until the task's timer runs out; zero or less once it has.
  int DaysLeft(int today) const;

  void OnComplete(GameCore& core);

  void Describe(Fields& fields) override;

 private:
  int _startDay = 0;
  StoryStage _stage = StoryStage::None;
};

}  // namespace lk
