#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "Engine/Core/Rect.h"

namespace lk {

class Font;
class Texture;
struct GlyphImage;

/// Rasterised glyphs, packed into shared textures. Once it has filled a few, it drops those of the page drawn least
/// lately; a frame that shows more than that many makes another. Draw lists keep dropped pages alive for as long as
/// they need them.
class GlyphAtlas {
 public:
  /// Glyphs are kept at this many positions within a pixel, so that letter spacing stays even.
  static constexpr int kShifts = 3;

  struct Entry {
    /// Empty for a glyph without ink.
    std::shared_ptr<const Texture> Page;
    /// In pixels from the pen, y up.
    Rect Box;
    Vec2 UvTopLeft;
    Vec2 UvBottomRight;
    /// A colour glyph, drawn as it is rather than tinted.
    bool IsColor = false;
    /// The frame it was last asked for in.
    uint64_t LastUse = 0;
  };

  static GlyphAtlas& Shared();

  /// The nearest size that the atlas keeps: half pixels for running text, coarser steps above.
  static float RasterSize(float pixelSize);
  /// `rasterSize` comes from RasterSize. The entry is valid until the next call.
  const Entry& Find(Font& font, uint32_t glyph, float rasterSize, int shift);

 private:
  struct Key {
    uint64_t Face;
    uint64_t Variant;

    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    size_t operator()(const Key& key) const;
  };

  Entry Pack(const GlyphImage& image);
  void StartPage();
  /// Forgets the glyphs of the page drawn least lately. False when every page is in use in this frame.
  bool DropLeastRecentPage(bool evenIfInUse);

  std::unordered_map<Key, Entry, KeyHash> _entries;
  std::vector<std::shared_ptr<Texture>> _pages;
  std::shared_ptr<Texture> _page;
  bool _hasDroppedALargeGlyph = false;
  int _penX = 0;
  int _penY = 0;
  int _rowHeight = 0;
};

}  // namespace lk
