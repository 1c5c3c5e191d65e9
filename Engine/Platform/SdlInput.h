#pragma once

#include "Engine/Core/Vec2.h"

union SDL_Event;

namespace lk::SdlInput {

/// Tells `Input` what kind of device the game runs on.
void DetectPlatform();
/// Posts the event to `Input` if it is one of the keyboard, mouse or touch screen. SDL counts in the window's points,
/// of which a dense screen has fewer than pixels.
void Post(const SDL_Event& event, Vec2 windowSize);
/// Raises or lowers a phone's keyboard as the game needs it.
void SyncScreenKeyboard();

}  // namespace lk::SdlInput
