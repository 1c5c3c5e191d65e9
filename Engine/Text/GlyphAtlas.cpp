/*
 * Keeps rasterised glyphs by face, size, shift and glyph number, and has the font draw one only
 * when it is first asked for. New glyphs fill the current page in rows, left to right and top
 * down. When the last allowed page is full, all entries are forgotten and filling starts again.
 */
#include "Engine/Text/GlyphAtlas.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Engine/Graphics/Texture.h"
#include "Engine/Text/Font.h"

namespace lk {
namespace {

constexpr int kPageSide = 1024;
constexpr int kMaxPages = 4;
/// Clear pixels around a glyph, so that filtering never picks up its neighbour.
constexpr int kMargin = 1;
constexpr float kLargestFineSize = 48;
constexpr float kLargestSize = 256;

}  // namespace

GlyphAtlas& GlyphAtlas::Shared() {
  static GlyphAtlas atlas;
  return atlas;
}

// 13.3 becomes 13.5, 50 becomes 52, and 1000 stops at 256.
float GlyphAtlas::RasterSize(float pixelSize) {
  const float step = pixelSize <= kLargestFineSize ? 0.5f : 4.0f;
  return std::clamp(std::round(pixelSize / step) * step, 1.0f, kLargestSize);
}

size_t GlyphAtlas::KeyHash::operator()(const Key& key) const { return key.Face ^ (key.Variant * 0x9E3779B97F4A7C15); }

const GlyphAtlas::Entry& GlyphAtlas::Find(Font& font, uint32_t glyph, float rasterSize, int shift) {
  // Sizes are multiples of a half, so doubling makes them whole: 13.5 with shift 2 gives 27 * 3 +
  // 2 = 83 above the glyph's 32 bits. A shift of kShifts or more would collide with the next size.
  const Key key{font.Lifetime().Id(), (static_cast<uint64_t>(rasterSize * 2) * kShifts + shift) << 32 | glyph};
  if (const auto found = _entries.find(key); found != _entries.end()) return found->second;
  // Packing may clear _entries, so the new entry goes in only afterwards.
  Entry entry = Pack(font.Rasterize(glyph, rasterSize, static_cast<float>(shift) / kShifts));
  return _entries.emplace(key, std::move(entry)).first->second;
}

GlyphAtlas::Entry GlyphAtlas::Pack(const GlyphImage& image) {
  const int width = image.Width + 2 * kMargin;
  const int height = image.Height + 2 * kMargin;
  if ((image.Coverage.empty() && !image.Colors) || std::max(width, height) > kPageSide) return {};

  // The row test comes first, since a new row may be what no longer fits the page.
  if (_penX + width > kPageSide) {
    _penX = 0;
    _penY += std::exchange(_rowHeight, 0);
  }
  if (!_page || _penY + height > kPageSide) StartPage();

  Bitmap& pixels = _page->Edit(_penY, _penY + height);
  for (int y = 0; y < image.Height; ++y) {
    for (int x = 0; x < image.Width; ++x) {
      const uint8_t coverage = image.Colors ? 0 : image.Coverage[y * image.Pitch + x];
      pixels.At(_penX + kMargin + x, _penY + kMargin + y) =
          image.Colors ? image.Colors->At(x, y) : Pixel{coverage, coverage, coverage, coverage};
    }
  }

  // With a height of 10 and a top of 9, the box with its margins runs from -2 to 10.
  const Vec2 bottomLeft = ToVec2({image.Left - kMargin, image.Top + kMargin - height});
  Entry entry{_page, Rect(bottomLeft, bottomLeft + ToVec2({width, height})), ToVec2({_penX, _penY}) / kPageSide,
              ToVec2({_penX + width, _penY + height}) / kPageSide, image.Colors != nullptr};
  _penX += width;
  _rowHeight = std::max(_rowHeight, height);
  return entry;
}

void GlyphAtlas::StartPage() {
  if (_pageCount == kMaxPages) {
    _entries.clear();
    _pageCount = 0;
  }
  ++_pageCount;
  _page = std::make_shared<Texture>(Bitmap(kPageSide, kPageSide));
  _penX = _penY = _rowHeight = 0;
}

}  // namespace lk
