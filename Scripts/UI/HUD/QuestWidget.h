#pragma once

#include "Scripts/UI/Lists/PoolableItemView.h"

namespace lk {

class Label;
class LocCore;
class StoryState;
class StoryTaskState;

/// One task on the quests bar: what to do, or how long to wait.
class TaskWidget final : public PoolableMono {
 public:
  void Fill(const LocCore& locCore, const StoryTaskState& task);

  void Describe(Fields& fields) override;

 private:
  Ref<Label> _name;
  /// In its text "{0}" stands for the days left.
  std::string _awaitKey;
};

/// One story on the quests bar, with its active tasks.
class QuestWidget final : public PoolableMono {
 public:
  void Fill(const LocCore& locCore, const StoryState& storyState);

  void Clear() override { _view.Clear(); }
  void Describe(Fields& fields) override;

 private:
  void OnCreated() override { _view = {_taskParent, _taskOrigin}; }

  Ref<Label> _name;
  Template<TaskWidget> _taskOrigin;
  Ref<UIRect> _taskParent;
  PoolableItemView<TaskWidget> _view;
};

}  // namespace lk
