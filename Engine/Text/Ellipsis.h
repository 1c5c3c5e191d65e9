#pragma once

#include "Engine/Core/Rect.h"

namespace lk {

class TextLayout;

/// Cuts the text of a layout that reaches outside its box, so that it ends in "…" inside it, as much of it shown as
/// fits. Whatever came from a file, however long, then keeps to its place. Returns whether anything was cut; a text
/// that fits is left alone.
bool EndWithEllipsis(TextLayout& layout, Rect box);

}  // namespace lk
