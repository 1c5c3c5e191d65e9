/*
 * Starts a puzzle from a trigger or dialog action and runs follow-up actions when the panel
 * reports its outcome. Invoke only opens the panel; the follow-ups wait in callbacks that hold the
 * list and the core. One template carries the shared logic, the path game adds a choice for
 * failure, and the classes at the end fix the panel and the kind of list.
 */
#pragma once

#include "Scripts/Cores/Game/GameCore.h"
#include "Scripts/Cores/Game/GameCoreShortcuts.h"
#include "Scripts/Cores/Game/IGameAction.h"
#include "Scripts/Cores/Game/SafeExtensions.h"
#include "Scripts/GameSystems/PathGame/PathGamePanel.h"
#include "Scripts/GameSystems/TubGame/TubGamePanel.h"
#include "Scripts/GameSystems/WiresGame/PipeMiniGamePanel.h"

namespace lk {

/// Opens a puzzle and returns at once. T is the kind of list that the action stands in, and of its follow-ups.
template <class TPanel, class T>
class ALevelStartAction : public T {
 public:
  void Invoke(GameCore& core) final {
    GameCoreShortcuts::UIRoot(core)->Open<TPanel>(
        {.Level = _level, .CompleteCallback = Running(_completeActions, core), .FailCallback = OnFailure(core)});
  }

  void Describe(Fields& fields) override {
    fields("_level", _level);
    fields("_completeActions", _completeActions);
  }

 protected:
  // Called when the panel opens, not when the player fails: it supplies the callback for later. By
  // default there is none.
  virtual Callback<void()> OnFailure(GameCore& /*core*/) const { return nullptr; }

  /// The callback shares the list, so it outlives this action.
  static Callback<void()> Running(const Authored<T>& actions, Ref<GameCore> core) {
    return [actions, core] { SafeExtensions::SafeInvoke(actions, *core); };
  }

 private:
  // The type follows the panel's own level field, so a new panel needs no further template
  // argument.
  decltype(TPanel::PData::Level) _level;
  Authored<T> _completeActions;
};

template <class T>
using PipeStartAction = ALevelStartAction<PipeMiniGamePanel, T>;

template <class T>
using TubStartAction = ALevelStartAction<TubGamePanel, T>;

template <class T>
class PathStartAction : public ALevelStartAction<PathGamePanel, T> {
 public:
  enum class FailLogic { Restart, FailActions };

  void Describe(Fields& fields) override {
    // The base call keeps _level and _completeActions among the described fields.
    ALevelStartAction<PathGamePanel, T>::Describe(fields);
    fields("_failLogic", _failLogic);
    fields("_failActions", _failActions);
  }

 private:
  Callback<void()> OnFailure(GameCore& core) const override {
    // The base class depends on T, so a bare Running would not be found without this->.
    return _failLogic == FailLogic::FailActions ? this->Running(_failActions, core) : nullptr;
  }

  FailLogic _failLogic = FailLogic::Restart;
  Authored<T> _failActions;
};

class StartPipeGameT final : public PipeStartAction<ITriggerAction> {};
class StartPipeGameD final : public PipeStartAction<IDialogAction> {};
class StartTubGameT final : public TubStartAction<ITriggerAction> {};
class StartTubGameD final : public TubStartAction<IDialogAction> {};
class StartPathGameT final : public PathStartAction<ITriggerAction> {};
class StartPathGameD final : public PathStartAction<IDialogAction> {};

}  // namespace lk
