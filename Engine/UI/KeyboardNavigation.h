#pragma once

#include "Engine/Input/InputEvent.h"
#include "Engine/UI/Selectable.h"

/// What keys do to the selection. A control that the pointer could not reach, because it is hidden or covered by
/// another panel, takes no keys either.
namespace lk::KeyboardNavigation {

void Handle(const KeyEvent& event);
void Handle(const TextEvent& event);
/// Selects the control's neighbour, if it has one that way, and scrolls it into view.
void Move(const Selectable& from, MoveDirection direction);

}  // namespace lk::KeyboardNavigation
