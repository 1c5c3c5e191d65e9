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
  _wholeRevision = ++_revision;
  _changes.clear();
  return _pixels;
}

Bitmap& Texture::Edit(Area area) {
  // The renderer catches up in every frame it draws, so only one that has not drawn for long needs the oldest.
  if (_changes.size() == kKeptChanges) {
    const auto kept = _changes.begin() + kKeptChanges / 2;
    _forgottenRevision = std::prev(kept)->Revision;
    _changes.erase(_changes.begin(), kept);
  }
  _changes.push_back({++_revision, area});
  return _pixels;
}

std::optional<std::span<const Texture::Change>> Texture::ChangesSince(int revision) const {
  if (revision < std::max(_wholeRevision, _forgottenRevision) || revision > _revision) return std::nullopt;
  const auto first = std::ranges::find_if(_changes, [&](const Change& change) { return change.Revision > revision; });
  return std::span(first, _changes.end());
}

}  // namespace lk
