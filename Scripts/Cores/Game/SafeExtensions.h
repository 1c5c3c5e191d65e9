#pragma once

#include <algorithm>
#include <exception>
#include <memory>
#include <vector>

#include "Engine/Core/Ref.h"
#include "Scripts/Cores/Game/IGameAction.h"
#include "Scripts/Cores/Game/IGameCondition.h"
#include "Scripts/Cores/Game/MyException.h"

namespace lk {

/// An authored list of actions or conditions, each of its own kind.
template <class T>
using Authored = std::vector<std::shared_ptr<T>>;

/// Runs authored lists so that a broken or missing entry costs a warning and never stops its caller.
/// `context` is the asset or object that owns the list; the warnings point at it.
namespace SafeExtensions {

/// `argument` is the session, or whatever else the actions' Invoke takes. The list is copied, since an action may
/// destroy its owner.
template <class T, class Argument>
void SafeInvoke(Authored<T> actions, Argument&& argument, Ref<const Object> context = {}) {
  for (const Ref<T> action : actions) {
    try {
      action->Invoke(argument);
    } catch (const std::exception& error) {
      MyException::HandledException(error, context.Get());
    }
  }
}

/// True for an empty list; false as soon as a condition fails or throws.
template <class T>
bool IsSafeAllPass(const Authored<T>& conditions, GameCore& core, Ref<const Object> context = {}) {
  try {
    return std::ranges::all_of(conditions, [&](Ref<T> condition) { return condition->IsPass(core); });
  } catch (const std::exception& error) {
    MyException::HandledException(error, context.Get());
    return false;
  }
}

/// False for an empty list, and when a condition throws before one has passed.
template <class T>
bool IsSafeAnyPass(const Authored<T>& conditions, GameCore& core, Ref<const Object> context = {}) {
  try {
    return std::ranges::any_of(conditions, [&](Ref<T> condition) { return condition->IsPass(core); });
  } catch (const std::exception& error) {
    MyException::HandledException(error, context.Get());
    return false;
  }
}

}  // namespace SafeExtensions
}  // namespace lk
