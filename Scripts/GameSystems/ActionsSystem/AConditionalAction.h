/*
 * Puts a list of conditions in front of a list of actions of the same family. The result is itself
 * an action of that family, so it can stand inside another one's action list, which nests the
 * conditions.
 */
#pragma once

#include "Engine/Serialization/Fields.h"
#include "Scripts/Cores/Game/SafeExtensions.h"

namespace lk {

/// Actions of the marker `TAction` that run only when all the conditions pass.
template <class TCondition, class TAction>
class AConditionalAction : public TAction {
 public:
  void Invoke(GameCore& core) final {
    // The conditions are evaluated once, before the first action, so an action that changes what
    // they read does not stop the ones after it.
    if (SafeExtensions::IsSafeAllPass(_conditions, core)) SafeExtensions::SafeInvoke(_actions, core);
  }

  void Describe(Fields& fields) final {
    fields("_conditions", _conditions);
    fields("_actions", _actions);
  }

 private:
  Authored<TCondition> _conditions;
  Authored<TAction> _actions;
};

class DialogConditionalAction final : public AConditionalAction<IDialogCondition, IDialogAction> {};
class TriggerConditionalAction final : public AConditionalAction<ITriggerCondition, ITriggerAction> {};
class LootConditionalAction final : public AConditionalAction<ILootCondition, ILootAction> {};
class StoryConditionalAction final : public AConditionalAction<IStoryCondition, IStoryAction> {};

}  // namespace lk
