#pragma once

#include <string>

#include "Engine/Core/Callback.h"
#include "Scripts/Framework/Pools/PoolableMono.h"

namespace lk {

class DecorationButton;
class Label;
class LocCore;
class SceneObject;
class StoryState;
class StoryTaskState;

/// A story in the journal's list.
class StoryItem final : public PoolableMono {
 public:
  void Fill(Ref<StoryState> state, const LocCore& loc, Callback<void(Ref<StoryState>)> onSelect);
  Ref<StoryState> State() const { return _state; }
  void SetSelected(bool isSelected);

  void Describe(Fields& fields) override;

 private:
  void OnCreated() override;

  Ref<Label> _name;
  Ref<DecorationButton> _button;
  Ref<SceneObject> _completeMark;
  Ref<SceneObject> _selectionFrame;
  Callback<void(Ref<StoryState>)> _onSelect;
  Ref<StoryState> _state;
};

/// A task of the chosen story, struck through once it is complete.
class TaskItem final : public PoolableMono {
 public:
  void Fill(const StoryTaskState& state, const LocCore& loc, int today);

  void Describe(Fields& fields) override;

 private:
  Ref<Label> _description;
  Ref<SceneObject> _completeMark;
  /// The key of a day timer's text, which takes the number of days.
  std::string _awaitKey;
};

}  // namespace lk
