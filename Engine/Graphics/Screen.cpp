/*
 * Keeps the current screen size, 1280 by 720 until SetSize is called.
 */
#include "Engine/Graphics/Screen.h"

namespace lk::Screen {
namespace {

Vec2 screenSize{1280, 720};

}  // namespace

Vec2 Size() { return screenSize; }

void SetSize(Vec2 size) { screenSize = size; }

}  // namespace lk::Screen
