#include "Engine/Text/ShapedText.h"

#include <algorithm>
#include <optional>

#include "Engine/Text/FallbackFonts.h"
#include "Engine/Text/TextBoundaries.h"
#include "Engine/Text/TextDirections.h"

namespace lk {
namespace {

/// Lets a text fit a box that was measured from that same text.
constexpr float kRoundingSlack = 0.002f;

bool IsControl(char32_t codePoint) { return codePoint < U' ' || (codePoint >= 0x7F && codePoint < 0xA0); }

}  // namespace

void ShapedText::Shape(std::string_view source, const TextStyle& style) {
  _text.Parse(source, style.RichText);
  TextBoundaries::Find(_text.CodePoints(), _boundaries);
  TextDirections::Find(_text.CodePoints(), _levels);

  // Each run of one font and one direction is shaped on its own, so that Arabic letters join.
  _glyphs.clear();
  for (int begin = 0, end = 0; begin < _text.Size(); begin = end) {
    Font* font = FontFor(begin, style);
    const bool rightToLeft = ReadsRightToLeft(begin);
    do {
      end = NextCluster(end);
    } while (end < _text.Size() && FontFor(end, style) == font && ReadsRightToLeft(end) == rightToLeft);
    if (font) font->Shape(_text.CodePoints(), begin, end, rightToLeft, _glyphs);
  }

  _advances.assign(_text.Size(), 0);
  for (const ShapedGlyph& glyph : _glyphs) _advances[glyph.Character] += glyph.Advance;
}

Font* ShapedText::FontFor(int character, const TextStyle& style) const {
  const char32_t codePoint = _text.CodePoints()[character];
  if (IsControl(codePoint)) return nullptr;
  const bool bold = style.Bold || _text[character].Format.Bold;
  const bool italic = style.Italic || _text[character].Format.Italic;
  Font& font = Font::Get(style.Font, bold, italic);
  if (font.Has(codePoint)) return &font;
  // The title face lacks the arrows, stars and ticks that the body face has.
  Font& body = Font::Get(Typeface::Body, bold, italic);
  if (body.Has(codePoint)) return &body;
  // Whatever else the player types comes from the system's fonts, or shows as our box.
  Font* fallback = FallbackFonts::For(codePoint);
  return fallback ? fallback : &font;
}

int ShapedText::NextCluster(int character) const {
  do {
    ++character;
  } while (character < _text.Size() && (_boundaries[character] & TextBoundaries::kClusterStart) == 0);
  return character;
}

void ShapedText::VisualOrder(int begin, int end, std::vector<int>& order) const {
  const std::span<const uint8_t> levels(_levels);
  TextDirections::Reorder(_text.CodePoints().substr(begin, end - begin), levels.subspan(begin, end - begin), order);
  for (int& each : order) each += begin;
  const auto clusterOf = [this](int character) {
    while (character > 0 && (_boundaries[character] & TextBoundaries::kClusterStart) == 0) --character;
    return character;
  };
  for (auto first = order.begin(); first != order.end();) {
    const auto last = std::find_if(first, order.end(), [&](int each) { return clusterOf(each) != clusterOf(*first); });
    std::sort(first, last);
    first = last;
  }
}

ShapedText::Line ShapedText::LineFrom(int begin, float maxWidth) const {
  Line line{begin, begin};
  std::optional<Line> upToLastBreak;
  Line upToLastCluster = line;
  float pen = 0;
  while (line.End < _text.Size()) {
    const int index = line.End;
    if ((_boundaries[index] & TextBoundaries::kClusterStart) != 0) upToLastCluster = line;
    const char32_t codePoint = _text.CodePoints()[index];
    pen += _advances[index];
    if (codePoint != U' ' && _advances[index] > 0) {
      // A word too long for the box is cut, but never inside a cluster.
      if (pen > maxWidth + kRoundingSlack && line.Width > 0) {
        if (upToLastBreak) return *upToLastBreak;
        if (upToLastCluster.End > line.Begin) {
          upToLastCluster.EndsInsideWord = true;
          return upToLastCluster;
        }
      }
      line.Width = pen;
    }
    ++line.End;
    if (codePoint == U'\n') break;
    if ((_boundaries[index] & TextBoundaries::kBreakAfter) != 0) upToLastBreak = line;
  }
  return line;
}

}  // namespace lk
