#pragma once

#include <cstdint>

namespace lk {

class UIRect;

enum class LayoutScope : std::uint8_t {
  /// The pass of each frame: it stops at canvases that are switched off.
  Shown,
  /// It goes everywhere, and puts back the children that were moved out of their slots.
  Rebuild,
};

/// Sizes and places a rectangle and the active ones in it: all widths first, then all heights.
void LayOut(UIRect& root, LayoutScope scope);

}  // namespace lk
