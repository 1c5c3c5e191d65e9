#include "Engine/Text/GlyphAtlas.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Engine/Core/Clock.h"
#include "Engine/Core/Format.h"
#include "Engine/Core/Log.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/Text/Font.h"

namespace lk {
namespace {

constexpr int kPageSide = 1024;
/// Pages kept from one frame to the next, and the most that a single frame may fill before it too has to draw
/// some glyphs again.
constexpr size_t kKeptPages = 4;
constexpr size_t kMostPages = 16;
/// Clear pixels around a glyph, so that filtering never picks up its neighbour.
constexpr int kMargin = 1;
constexpr float kLargestFineSize = 48;
constexpr float kLargestSize = 256;

}  // namespace

GlyphAtlas& GlyphAtlas::Shared() {
  static GlyphAtlas atlas;
  return atlas;
}

float GlyphAtlas::RasterSize(float pixelSize) {
  const float step = pixelSize <= kLargestFineSize ? 0.5f : 4.0f;
  return std::clamp(std::round(pixelSize / step) * step, 1.0f, kLargestSize);
}

size_t GlyphAtlas::KeyHash::operator()(const Key& key) const { return key.Face ^ (key.Variant * 0x9E3779B97F4A7C15); }

const GlyphAtlas::Entry& GlyphAtlas::Find(Font& font, uint32_t glyph, float rasterSize, int shift) {
  const Key key{font.Lifetime().Id(), (static_cast<uint64_t>(rasterSize * 2) * kShifts + shift) << 32 | glyph};
  if (const auto found = _entries.find(key); found != _entries.end()) {
    found->second.LastUse = Clock::Frame();
    return found->second;
  }
  Entry entry = Pack(font.Rasterize(glyph, rasterSize, static_cast<float>(shift) / kShifts));
  entry.LastUse = Clock::Frame();
  return _entries.emplace(key, std::move(entry)).first->second;
}

GlyphAtlas::Entry GlyphAtlas::Pack(const GlyphImage& image) {
  const int width = image.Width + 2 * kMargin;
  const int height = image.Height + 2 * kMargin;
  if (image.Coverage.empty() && !image.Colors) return {};
  if (std::max(width, height) > kPageSide) {
    if (!std::exchange(_hasDroppedALargeGlyph, true)) {
      Log::Warning(Format("A glyph of {0} by {1} pixels is larger than a page of glyphs, and is left out", image.Width,
                          image.Height));
    }
    return {};
  }

  if (_penX + width > kPageSide) {
    _penX = 0;
    _penY += std::exchange(_rowHeight, 0);
  }
  if (!_page || _penY + height > kPageSide) StartPage();

  Bitmap& pixels = _page->Edit({_penX, _penY, width, height});
  for (int y = 0; y < image.Height; ++y) {
    for (int x = 0; x < image.Width; ++x) {
      const uint8_t coverage = image.Colors ? 0 : image.Coverage[y * image.Pitch + x];
      pixels.At(_penX + kMargin + x, _penY + kMargin + y) =
          image.Colors ? image.Colors->At(x, y) : Pixel{coverage, coverage, coverage, coverage};
    }
  }

  const Vec2 bottomLeft = ToVec2({image.Left - kMargin, image.Top + kMargin - height});
  Entry entry{_page, Rect(bottomLeft, bottomLeft + ToVec2({width, height})), ToVec2({_penX, _penY}) / kPageSide,
              ToVec2({_penX + width, _penY + height}) / kPageSide, image.Colors != nullptr};
  _penX += width;
  _rowHeight = std::max(_rowHeight, height);
  return entry;
}

void GlyphAtlas::StartPage() {
  while (_pages.size() >= kKeptPages && DropLeastRecentPage(_pages.size() >= kMostPages)) {
  }
  _page = _pages.emplace_back(std::make_shared<Texture>(Bitmap(kPageSide, kPageSide)));
  _penX = _penY = _rowHeight = 0;
}

bool GlyphAtlas::DropLeastRecentPage(bool evenIfInUse) {
  std::unordered_map<const Texture*, uint64_t> lastUse;
  for (const auto& page : _pages) lastUse[page.get()] = 0;
  for (const auto& [key, entry] : _entries) {
    if (entry.Page) lastUse[entry.Page.get()] = std::max(lastUse[entry.Page.get()], entry.LastUse);
  }
  const auto oldest = std::ranges::min_element(_pages, {}, [&](const auto& page) { return lastUse[page.get()]; });
  if (!evenIfInUse && lastUse[oldest->get()] == Clock::Frame()) return false;
  std::erase_if(_entries, [&](const auto& each) { return each.second.Page == *oldest; });
  _pages.erase(oldest);
  return true;
}

}  // namespace lk
