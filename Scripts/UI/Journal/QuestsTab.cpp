/*
 * Lists the stories that are not yet a success and shows the text and tasks of the chosen one.
 * OnActivate fills the list and passes the first story to OnSelect, which is also the callback of
 * each row; OnDeactivate returns all rows to their pools.
 */
#include "Scripts/UI/Journal/QuestsTab.h"

#include "Engine/UI/Label.h"
#include "Engine/UI/UIRect.h"
#include "Scripts/Cores/Game/GameCore.h"
#include "Scripts/Cores/Localization/LocShortcuts.h"
#include "Scripts/Framework/UI/UIRoot.h"
#include "Scripts/GameSystems/StorySystem/StoryCore.h"
#include "Scripts/GameSystems/StorySystem/StoryStage.h"
#include "Scripts/GameSystems/StorySystem/StoryState.h"

namespace lk {

void QuestsTab::OnAwake() {
  _stories = {_storiesContent, _storyItem};
  _tasks = {_tasksContent, _taskItem, true};
}

void QuestsTab::OnActivate() {
  for (const auto& story : Core()->GetPart<StoryCore>()->Stories()) {
    if (story->Stage() == StoryStage::Success) continue;
    _stories.AddItem()->Fill(story, *LocShortcuts::LocCoreOf(Origin()), Bind(this, &QuestsTab::OnSelect));
  }
  // With a story to show, the empty text below is skipped; without one, the task list stays as
  // OnDeactivate left it, empty.
  if (_stories.Count() > 0) return OnSelect(_stories[0]->State());
  _description->SetText(Loc(_emptyStoryKey));
  _nameHeader->SetText("");
}

void QuestsTab::OnDeactivate() {
  _stories.Clear();
  _tasks.Clear();
}

void QuestsTab::OnSelect(Ref<StoryState> story) {
  for (const Ref<StoryItem>& item : _stories.Items()) item->SetSelected(item->State() == story);
  _description->SetText(Loc(story->GetAsset()->Description()));
  _nameHeader->SetText(Loc(story->GetAsset()->StoryName()));

  // The list grows upwards, so the completed tasks go in first.
  _tasks.Clear();
  // Two passes keep the story's own order within each group. With A done, B open and C done, the
  // rows are added as A, C, B and stand on the screen as B, C, A.
  for (const bool isComplete : {true, false}) {
    for (const auto& task : story->Tasks()) {
      if ((task->Stage() == StoryStage::Success) != isComplete) continue;
      _tasks.AddItem()->Fill(*task, *LocShortcuts::LocCoreOf(Origin()), Core()->GetPart<StoryCore>()->Today());
    }
  }
}

void QuestsTab::Describe(Fields& fields) {
  ATab::Describe(fields);
  fields("_nameHeader", _nameHeader);
  fields("_description", _description);
  fields("_storyItem", _storyItem);
  fields("_storiesContent", _storiesContent);
  fields("_taskItem", _taskItem);
  fields("_tasksContent", _tasksContent);
  fields("_emptyStoryKey", _emptyStoryKey);
}

}  // namespace lk
