#pragma once

#include "Engine/Core/Vec2.h"

/// The surface that the game is drawn on, in real pixels. Screen positions start at its bottom left, with y up.
namespace lk::Screen {

Vec2 Size();
/// Called by the application whenever the window changes.
void SetSize(Vec2 size);

}  // namespace lk::Screen
