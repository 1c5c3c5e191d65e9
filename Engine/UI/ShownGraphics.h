#pragma once

#include <optional>
#include <span>

#include "Engine/Core/Color.h"
#include "Engine/Core/Rect.h"

namespace lk {

class Canvas;
class Graphic;

/// What the canvas groups, controls and clips above a graphic do to it.
struct Inherited {
  Color tint;
  /// In the world.
  std::optional<Rect> clip;
  bool takesPointer = true;
};

struct ShownGraphic {
  Graphic* graphic;
  Inherited inherited;
};

/// The graphics that a canvas shows as a layer, back to front; none if it is hidden or part of another. Drawing and
/// pointing both go by this list, which is valid until the next call.
std::span<const ShownGraphic> GraphicsOf(const Canvas& canvas);

}  // namespace lk
