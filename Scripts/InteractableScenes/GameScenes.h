#pragma once

#include <algorithm>

#include "Scripts/Cores/Game/SafeExtensions.h"

namespace lk {

class IGameAction;
class UIRoot;

/// Questions about dialogs and interactable scenes alike.
namespace GameScenes {

bool IsAnyPlaying(const UIRoot& ui);
bool IsStartedBy(const IGameAction* action);

template <class TAction>
bool IsStartedBy(const Authored<TAction>& actions) {
  return std::ranges::any_of(actions, [](const auto& action) { return IsStartedBy(action.get()); });
}

}  // namespace GameScenes

}  // namespace lk
