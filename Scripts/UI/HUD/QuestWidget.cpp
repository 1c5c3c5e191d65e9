/*
 * Words a story and its active tasks into pooled rows. The texts are set once and not subscribed,
 * so a change of day or language needs a new Fill.
 */
#include "Scripts/UI/HUD/QuestWidget.h"

#include "Engine/Core/Format.h"
#include "Engine/UI/Label.h"
#include "Scripts/Cores/Localization/LocCore.h"
#include "Scripts/Cores/Main/MainCore.h"
#include "Scripts/GameSystems/StorySystem/StoryCore.h"

namespace lk {

void TaskWidget::Fill(const LocCore& locCore, const StoryTaskState& task) {
  const int daysLeft = task.DaysLeft(StoryCoreShortcuts::StoryCore(locCore.Origin())->Today());
  // With two days left the row shows the waiting text; at zero it shows the task's description.
  const bool isWaiting = task.GetAsset()->IsHasDayDimer() && daysLeft > 0;
  _name->SetText(
      "- " + (isWaiting ? FormatText(locCore.GetLoc(_awaitKey), daysLeft) : task.GetAsset()->GetDescription(locCore)));
}

void TaskWidget::Describe(Fields& fields) {
  fields("_name", _name);
  fields("_awaitKey", _awaitKey);
}

// Task rows are added to those already in the view, so a reused widget has to be cleared first.
void QuestWidget::Fill(const LocCore& locCore, const StoryState& storyState) {
  _name->SetText(locCore.GetLoc(storyState.GetAsset()->StoryName()));
  for (const auto& task : storyState.Tasks()) {
    if (task->Stage() == StoryStage::Active) _view.AddItem()->Fill(locCore, *task);
  }
}

void QuestWidget::Describe(Fields& fields) {
  fields("_name", _name);
  fields("_taskOrigin", _taskOrigin);
  fields("_taskParent", _taskParent);
}

}  // namespace lk
