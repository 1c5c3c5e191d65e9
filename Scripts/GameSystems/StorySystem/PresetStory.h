#pragma once

#include "Engine/Assets/Asset.h"
#include "Scripts/GameSystems/StorySystem/StoryStage.h"

namespace lk {

class Story;
class StoryTask;

struct TaskPreset {
  void Describe(Fields& fields);

  Asset<StoryTask> Task;
  StoryStage Stage = StoryStage::None;
};

/// Where a story stands when a new game starts. Only the listed tasks have a state.
struct PresetStory {
  void Describe(Fields& fields);

  Asset<lk::Story> Story;
  StoryStage Stage = StoryStage::None;
  std::vector<TaskPreset> Tasks;
};

}  // namespace lk
