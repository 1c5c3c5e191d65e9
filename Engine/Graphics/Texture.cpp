/*
 * Holds pixels either as a PNG path, decoded on each Load, or as a bitmap in memory, with a short
 * log of edited rows so that a reader can catch up from the revision it last saw.
 */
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
  // No side falls below 1: a picture of 100 by 3 at level 2 becomes 25 by 1.
  return full.Rescaled(std::max(1, full.Width() >> level), std::max(1, full.Height() >> level));
}

Bitmap& Texture::Edit(int top, int bottom) {
  // Enough for the glyphs of a few screens of new text between two frames.
  constexpr size_t kChangesKept = 256;
  if (_changes.size() == kChangesKept) _changes.erase(_changes.begin());
  _changes.push_back({++_revision, {std::clamp(top, 0, _height), std::clamp(bottom, 0, _height)}});
  return _pixels;
}

Texture::Rows Texture::RowsChangedSince(int revision) const {
  // A gap in the log means all rows. At revision 300 the 256 kept changes begin at 45, so a reader
  // at 44 can still catch up and one at 43 cannot.
  if (_changes.empty() || _changes.front().revision > revision + 1) return {0, _height};
  Rows rows{_height, 0};
  for (const Change& change : _changes) {
    if (change.revision <= revision) continue;
    rows = {std::min(rows.top, change.rows.top), std::max(rows.bottom, change.rows.bottom)};
  }
  return rows;
}

}  // namespace lk
