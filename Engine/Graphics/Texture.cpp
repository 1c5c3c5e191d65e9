#include "Engine/Graphics/Texture.h"

#include <algorithm>
#include <utility>

namespace lk {

Texture::Texture(std::filesystem::path pngFile, int width, int height)
    : _file(std::move(pngFile)), _width(width), _height(height) {}

Texture::Texture(Bitmap pixels) : _pixels(std::move(pixels)), _width(_pixels.Width()), _height(_pixels.Height()) {}

Bitmap Texture::Load(int level) const {
  Bitmap full = _pixels.IsEmpty() ? Bitmap::FromPngFile(_file) : _pixels;
  if (level == 0) return full;
  return full.Rescaled(std::max(1, full.Width() >> level), std::max(1, full.Height() >> level));
}

Bitmap& Texture::Edit() {
  ++_revision;
  return _pixels;
}

}  // namespace lk
