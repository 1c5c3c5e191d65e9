/*
 * Binds the fields of a story's starting state, and of its listed tasks, to their serialized
 * names.
 */
#include "Scripts/GameSystems/StorySystem/PresetStory.h"

#include "Scripts/GameSystems/StorySystem/Story.h"
#include "Scripts/GameSystems/StorySystem/StoryTask.h"

namespace lk {

void TaskPreset::Describe(Fields& fields) {
  fields("_task", Task);
  fields("_stage", Stage);
}

void PresetStory::Describe(Fields& fields) {
  fields("_story", Story);
  fields("_stage", Stage);
  fields("_tasks", Tasks);
}

}  // namespace lk
