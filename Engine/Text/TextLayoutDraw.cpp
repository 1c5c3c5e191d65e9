/*
 * Paints an arranged text in two passes, first the glyphs as quads from the atlas, then the strike
 * and underline rules. Both public calls end in Paint, which asks Arranged() for the cache and so
 * sets off any shaping or wrapping still due. A painter is built for each call because it takes
 * its raster size and axes from the list's transform at that moment. It computes glyph corners on
 * the screen, but hands rules over in local space.
 */
#include <algorithm>
#include <cmath>
#include <utility>

#include "Engine/Graphics/DrawList.h"
#include "Engine/Text/GlyphAtlas.h"
#include "Engine/Text/TextLayoutCache.h"

namespace lk {
namespace {

// In ems from the baseline.
constexpr float kStrikeHeight = 0.29f;
constexpr float kUnderlineHeight = -0.14f;
constexpr float kRuleThickness = 0.065f;

/// Paints glyphs of one size in a list's local space. Upright text is laid pixel for pixel on the screen's grid,
/// which is what keeps it sharp; turned or stretched text is filtered like any picture.
class GlyphPainter {
 public:
  GlyphPainter(DrawList& list, float fontSize) : _list(list), _fontSize(fontSize) {
    const Vec2 right = list.LocalToScreen().Vector({fontSize, 0});
    const Vec2 up = list.LocalToScreen().Vector({0, fontSize});
    // The longer axis decides, so stretched text is rasterised finely enough for its larger
    // direction.
    _pixelSize = std::max(right.Length(), up.Length());
    if (!IsVisible()) return;
    _rasterSize = GlyphAtlas::RasterSize(_pixelSize);
    // On the grid, both axes must match the raster size to within 0.3 pixels over a whole em, with
    // right and up unturned and unmirrored. The axes then become exact unit vectors, so one atlas
    // pixel covers one screen pixel.
    _isOnGrid = (right - Vec2{_rasterSize, 0}).Length() < 0.3f && (up - Vec2{0, _rasterSize}).Length() < 0.3f;
    _right = _isOnGrid ? Vec2{1, 0} : right / _rasterSize;
    _up = _isOnGrid ? Vec2{0, 1} : up / _rasterSize;
  }

  // When this is false the constructor has left the raster size at 0, so it must be checked before
  // painting.
  bool IsVisible() const { return _pixelSize >= 1 && std::isfinite(_pixelSize); }

  /// A colour glyph keeps its colours and takes only the tint's alpha; a silhouette leaves it out.
  void Paint(const ShapedGlyph& glyph, Vec2 pen, Pixel tint, bool isSilhouette) const {
    Vec2 origin = _list.LocalToScreen().Point(pen + Vec2{glyph.OffsetX, glyph.OffsetY} * _fontSize);
    // The margin of two ems keeps glyphs whose origin lies outside the clip but whose shape
    // reaches in.
    if (tint.a == 0 || !_list.IsNearClip(origin, 2 * _pixelSize)) return;
    int shift = 0;
    if (_isOnGrid) {
      // Adding half a step makes the cuts below round to the nearest shift. With four shifts, an x
      // of 10.9 becomes 11.025, which is pixel 11 with shift 0.
      const float x = origin.x + 0.5f / GlyphAtlas::kShifts;
      // A picture cannot be moved by part of a pixel, so a colour glyph keeps one copy.
      shift = glyph.Face->IsColor() ? 0 : static_cast<int>((x - std::floor(x)) * GlyphAtlas::kShifts);
      origin = {std::floor(x), std::round(origin.y)};
    }
    const GlyphAtlas::Entry& entry = GlyphAtlas::Shared().Find(*glyph.Face, glyph.Id, _rasterSize, shift);
    if (!entry.Page || (entry.IsColor && isSilhouette)) return;
    // Equal channels fade the picture's colours and its alpha alike, without tinting it.
    if (entry.IsColor) tint = {tint.a, tint.a, tint.a, tint.a};

    const Vec2 low = entry.Box.min;
    const Vec2 high = entry.Box.max;
    const auto corner = [&](float x, float y, Vec2 uv) { return Vertex{origin + _right * x + _up * y, uv, tint}; };
    _list.AddQuad(
        entry.Page, 0,
        {corner(low.x, high.y, entry.UvTopLeft), corner(high.x, high.y, {entry.UvBottomRight.x, entry.UvTopLeft.y}),
         corner(high.x, low.y, entry.UvBottomRight), corner(low.x, low.y, {entry.UvTopLeft.x, entry.UvBottomRight.y})});
  }

  /// A line across a character, at least a pixel thick.
  void Rule(Rect character, float height, Color color) const {
    // Rounded in screen pixels, then turned back into local units. At 32 pixels to the em, 2.08
    // becomes 2 pixels; at 10, 0.65 becomes 1.
    const float half = std::max(1.0f, std::round(kRuleThickness * _pixelSize)) / _pixelSize * _fontSize / 2;
    _list.AddRect(Rect({character.min.x, height - half}, {character.max.x, height + half}), color);
  }

 private:
  DrawList& _list;
  float _fontSize;
  float _pixelSize = 0;
  float _rasterSize = 0;
  bool _isOnGrid = false;
  // Screen vectors for one raster pixel along the text and up from its baseline.
  Vec2 _right;
  Vec2 _up;
};

}  // namespace

void TextLayout::Draw(DrawList& list, Color color, int page, int shown) const { Paint(list, color, page, shown, true); }

void TextLayout::DrawSilhouette(DrawList& list, Color color) const { Paint(list, color, 0, kAllCharacters, false); }

void TextLayout::Paint(DrawList& list, Color color, int page, int shown, bool usesColorTags) const {
  const GlyphPainter painter(list, _style.FontSize);
  // Leaves before Arranged(), so text that cannot be seen costs no layout. The negated test also
  // turns away an alpha that is not a number.
  if (_text.empty() || !(color.a > 0) || !painter.IsVisible()) return;
  const Cache& cache = Arranged();
  const RichText& text = cache.Text.Characters();
  // A tag's alpha counts even in a silhouette: a tag at 0.5 under a colour at 0.5 gives 0.25.
  const auto tintOf = [&](const TextFormat& format) {
    return format.Tint ? (usesColorTags ? *format.Tint : color).WithAlpha(format.Tint->a * color.a) : color;
  };
  const Pixel plainTint = Pixel::From(color);

  Vec2 pen;
  for (int previous = -1; const ShapedGlyph& glyph : cache.Text.Glyphs()) {
    const CharacterBox& character = cache.Characters[glyph.Character];
    const TextLine& line = cache.Lines[character.Line];
    if (line.Page != page || glyph.Character >= shown) continue;
    // The pen starts afresh at each new character's box, which already holds alignment and visual
    // order, and runs on by the advances while glyphs belong to the same character. The glyphs of
    // one character must therefore follow each other.
    if (std::exchange(previous, glyph.Character) != glyph.Character) pen = {character.Box.min.x, line.Baseline};
    const TextFormat& format = text[glyph.Character].Format;
    painter.Paint(glyph, pen, format.Tint ? Pixel::From(tintOf(format)) : plainTint, !usesColorTags);
    pen.x += glyph.Advance * _style.FontSize;
  }

  // Rules go by character, not by glyph, so one made of several glyphs gets a single rule.
  for (const TextLine& line : LinesOn(page)) {
    for (int index = line.Begin; index < std::min(line.End, shown); ++index) {
      const TextFormat& format = text[index].Format;
      const bool isLink = format.Link != TextFormat::kNoLink;
      const Rect box = cache.Characters[index].Box;
      // The line's box leaves out trailing spaces, so characters centred beyond its right edge get
      // no rule.
      if ((!format.Strike && !isLink) || box.Center().x > line.Box.max.x) continue;
      if (format.Strike) painter.Rule(box, line.Baseline + kStrikeHeight * _style.FontSize, tintOf(format));
      if (isLink) painter.Rule(box, line.Baseline + kUnderlineHeight * _style.FontSize, tintOf(format));
    }
  }
}

}  // namespace lk
