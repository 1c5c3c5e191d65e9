/*
 * Draws the rows of the quests page: a story that can be picked, and a task with its text and
 * completion mark. Fill overwrites what the row showed before, so a pooled row can be used again
 * for another story or task.
 */
#include "Scripts/UI/Journal/QuestItems.h"

#include "Engine/Core/Format.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Label.h"
#include "Scripts/Cores/Localization/LocCore.h"
#include "Scripts/Framework/UI/DecorationButton.h"
#include "Scripts/GameSystems/StorySystem/StoryStage.h"
#include "Scripts/GameSystems/StorySystem/StoryState.h"
#include "Scripts/GameSystems/StorySystem/StoryTask.h"
#include "Scripts/GameSystems/StorySystem/StoryTaskState.h"

namespace lk {

void StoryItem::Fill(Ref<StoryState> state, const LocCore& loc, Callback<void(Ref<StoryState>)> onSelect) {
  _state = state;
  _onSelect = std::move(onSelect);
  _name->SetText(loc.GetLoc(state->GetAsset()->StoryName()));
  _completeMark->SetActive(state->Stage() == StoryStage::Success);
}

void StoryItem::SetSelected(bool isSelected) { _selectionFrame->SetActive(isSelected); }

void StoryItem::OnCreated() {
  // The lambda reads _onSelect and _state at the time of the click, so this one listener serves
  // whatever the latest Fill stored.
  _button->AddListener(this, [this] { _onSelect(_state); });
}

void StoryItem::Describe(Fields& fields) {
  fields("_name", _name);
  fields("_button", _button);
  fields("_completeMark", _completeMark);
  fields("_selectionFrame", _selectionFrame);
}

void TaskItem::Fill(const StoryTaskState& state, const LocCore& loc, int today) {
  const StoryTask& task = *state.GetAsset();
  const bool isComplete = state.Stage() == StoryStage::Success;
  // Only a day timer's text uses this number. A timer of 5 days with 2 left reads 2 while it is
  // open, and 5, struck through, once complete.
  const int days = isComplete ? task.Days() : state.DaysLeft(today);
  const std::string text = task.IsHasDayDimer() ? FormatText(loc.GetLoc(_awaitKey), days) : task.GetDescription(loc);
  _description->SetText(isComplete ? "<s>" + text + "</s>" : text);
  _completeMark->SetActive(isComplete);
}

void TaskItem::Describe(Fields& fields) {
  fields("_description", _description);
  fields("_completeMark", _completeMark);
  fields("_awaitKey", _awaitKey);
}

}  // namespace lk
