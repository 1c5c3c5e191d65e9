#pragma once

#include <string>

#include "Scripts/UI/Journal/JournalPanel.h"
#include "Scripts/UI/Journal/QuestItems.h"
#include "Scripts/UI/Lists/PoolableItemView.h"

namespace lk {

class Label;
class StoryState;
class UIRect;

/// The unfinished stories, and the tasks of the chosen one with the open ones on top.
class QuestsTab final : public ATab {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnAwake() override;
  void OnActivate() override;
  void OnDeactivate() override;
  void OnSelect(Ref<StoryState> story);

  Ref<Label> _nameHeader;
  Ref<Label> _description;
  Template<StoryItem> _storyItem;
  Ref<UIRect> _storiesContent;
  Template<TaskItem> _taskItem;
  Ref<UIRect> _tasksContent;
  std::string _emptyStoryKey;

  PoolableItemView<StoryItem> _stories;
  PoolableItemView<TaskItem> _tasks;
};

}  // namespace lk
