#pragma once

/// The interface's two steps in a frame. Drawing is done by the canvases.
namespace lk::UISystem {

/// Turns this frame's input into pointer events, navigation and typing. An error in a handler is logged.
void HandleInput();
/// Lays out every canvas that is shown.
void Layout();
/// Forgets what the pointers were hovering and holding.
void Reset();

}  // namespace lk::UISystem
