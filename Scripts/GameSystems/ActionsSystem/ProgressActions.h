/*
 * Declares the actions that record progress in stories, tasks, tags, resources and the interface.
 * As with the conditions, the markers decide where an action can be placed, and Describe exposes
 * its operands to the serializer. TaskAction and TagAction also derive from ASessionEventAction,
 * which brings further Invoke overloads along.
 */
#pragma once

#include "Scripts/Cores/Game/IGameAction.h"
#include "Scripts/Cores/Resources/ResourceValue.h"
#include "Scripts/Cores/Save/UIPart.h"
#include "Scripts/GameSystems/ActionsSystem/ASessionEventAction.h"

namespace lk {

class ScriptableTag;
class Story;
class StoryTask;

// Begins or completes a whole story; single steps within one are the business of TaskAction.
class StoryAction final : public IDialogAction, public IStoryAction {
 public:
  enum class Action { Begin, Complete };

  void Invoke(GameCore& core) override;
  void Describe(Fields& fields) override;

 private:
  Asset<Story> _story;
  Action _action = Action::Begin;
};

/// Starts or completes a story task.
class TaskAction final : public IDialogAction,
                         public IStoryAction,
                         public IAfterBattleAction,
                         public ASessionEventAction {
 public:
  enum class Logic { Start, Complete };

  using ASessionEventAction::Invoke;
  // Declaring Invoke here hides the inherited ones that take other parameters. The using
  // declaration above brings those of ASessionEventAction back.
  void Invoke(GameCore& core) override;
  void Describe(Fields& fields) override;

 private:
  Asset<StoryTask> _storyTask;
  Logic _logic = Logic::Start;
  // Chooses StartTaskSingle over StartTask; not read when _logic is Complete.
  bool _completeOtherTasksInQuest = false;
};

// ChangeValue applies _changeValue, Add applies a fixed 1, and Remove takes no amount.
enum class TagLogic { ChangeValue, Remove, Add };

/// Does nothing while no save is loaded.
class TagAction final : public IDialogAction,
                        public IStoryAction,
                        public ITriggerAction,
                        public IAfterBattleAction,
                        public ASessionEventAction {
 public:
  using ASessionEventAction::Invoke;
  void Invoke(GameCore& core) override;
  void Describe(Fields& fields) override;

 private:
  Asset<ScriptableTag> _tag;
  TagLogic _logic = TagLogic::Add;
  // Read only for ChangeValue. May be negative, since it is passed on as it stands.
  int _changeValue = 1;
};

/// Gives resources; a negative amount takes them away.
class ResourceAction final : public IDialogAction {
 public:
  void Invoke(GameCore& core) override;
  void Describe(Fields& fields) override;

 private:
  std::vector<ResourceValue> _resources;
};

// Records the part in the current save, so it belongs to that game.
class OpenUIPart final : public IDialogAction, public IStoryAction {
 public:
  void Invoke(GameCore& core) override;
  void Describe(Fields& fields) override;

 private:
  UIPart _uiPart = UIPart::None;
};

}  // namespace lk
