#pragma once

#include <algorithm>

#include "Engine/Graphics/Bitmap.h"

namespace lk::TextureExt {

/// Stretches the picture to the size and keeps its centred square. An odd row to spare is cut from the top.
inline void Scale(Bitmap& texture, int width, int height) {
  const int side = std::min(width, height);
  texture = texture.Rescaled(width, height).Cropped((width - side) / 2, (height - side + 1) / 2, side, side);
}

}  // namespace lk::TextureExt
