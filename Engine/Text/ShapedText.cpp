#include "Engine/Text/ShapedText.h"

#include <unicode/uchar.h>
#include <unicode/uscript.h>

#include <algorithm>
#include <cstring>
#include <optional>

#include "Engine/Text/CodePoints.h"
#include "Engine/Text/FallbackFonts.h"
#include "Engine/Text/TextBoundaries.h"
#include "Engine/Text/TextDirections.h"

namespace lk {
namespace {

/// Lets a text fit a box that was measured from that same text.
constexpr float kRoundingSlack = 0.002f;

bool HasProperty(char32_t codePoint, UProperty property) {
  return u_hasBinaryProperty(static_cast<UChar32>(CodePoints::Valid(codePoint)), property) != 0;
}

bool IsKeycapBase(char32_t codePoint) {
  return codePoint == U'#' || codePoint == U'*' || (codePoint >= U'0' && codePoint <= U'9');
}

/// Whether the cluster asks to be shown as one colour picture: a keycap, a pictograph that is one by default, or one
/// that a variation selector, a skin tone, a joiner or a tag makes one.
bool IsEmojiSequence(std::u32string_view cluster) {
  const char32_t first = cluster.front();
  if (cluster.find(U'\uFE0E') != std::u32string_view::npos) return false;
  if (IsKeycapBase(first)) return cluster.find(U'\u20E3') != std::u32string_view::npos;
  if (HasProperty(first, UCHAR_EMOJI_PRESENTATION)) return true;
  return HasProperty(first, UCHAR_EMOJI) && std::ranges::any_of(cluster.substr(1), [](char32_t each) {
           return each == U'\uFE0F' || each == U'\u200D' || HasProperty(each, UCHAR_EMOJI_MODIFIER) ||
                  (each >= 0xE0020 && each <= 0xE007F);
         });
}

constexpr uint32_t kCommonScript = 'Z' << 24 | 'y' << 16 | 'y' << 8 | 'y';

/// The four letters of the script's ISO 15924 code as one number, or 0 for a character that many scripts share.
uint32_t ScriptOf(char32_t codePoint) {
  UErrorCode status = U_ZERO_ERROR;
  const UScriptCode script = uscript_getScript(static_cast<UChar32>(CodePoints::Valid(codePoint)), &status);
  if (U_FAILURE(status) || script == USCRIPT_COMMON || script == USCRIPT_INHERITED || script == USCRIPT_UNKNOWN) {
    return 0;
  }
  const char* name = uscript_getShortName(script);
  if (!name || std::strlen(name) != 4) return 0;
  return static_cast<uint32_t>(name[0]) << 24 | static_cast<uint32_t>(name[1]) << 16 |
         static_cast<uint32_t>(name[2]) << 8 | static_cast<uint32_t>(name[3]);
}

/// Spaces, digits, punctuation and marks belong to the script before them, or to the first one after them at the
/// start of a text. A text of nothing else is in the script that they share.
void FindScripts(std::u32string_view text, std::vector<uint32_t>& scripts) {
  scripts.clear();
  uint32_t last = 0;
  for (const char32_t each : text) {
    if (const uint32_t own = ScriptOf(each)) last = own;
    scripts.push_back(last);
  }
  const auto first = std::ranges::find_if(scripts, [](uint32_t script) { return script != 0; });
  std::fill(scripts.begin(), first, first != scripts.end() ? *first : kCommonScript);
}

/// Whether the face shows every code point of the cluster.
bool ShowsAll(const Font& font, std::u32string_view cluster) {
  return std::ranges::all_of(cluster,
                             [&](char32_t each) { return font.Has(each) || CodePoints::IsHiddenByShaper(each); });
}

}  // namespace

void ShapedText::Shape(std::string_view source, const ShapingStyle& style) {
  _text.Parse(source, style.RichText);
  TextBoundaries::Find(_text.CodePoints(), _boundaries);
  _paragraphLevel = TextDirections::Find(_text.CodePoints(),
                                         style.ReadsAsItsFirstLetter ? TextDirections::Paragraph::AsItsFirstLetter
                                                                     : TextDirections::Paragraph::LeftToRight,
                                         _levels);
  FindScripts(_text.CodePoints(), _scripts);

  // Each run of one font, one direction and one script is shaped on its own and by that script's rules, so that
  // Arabic letters join even right after Hebrew ones.
  _glyphs.clear();
  _runs.clear();
  for (int begin = 0, end = 0; begin < _text.Size(); begin = end) {
    Font* font = FontFor(begin, style);
    const bool rightToLeft = ReadsRightToLeft(begin);
    const uint32_t script = _scripts[begin];
    do {
      end = NextCluster(end);
    } while (end < _text.Size() && FontFor(end, style) == font && ReadsRightToLeft(end) == rightToLeft &&
             _scripts[end] == script);
    if (!font) continue;
    ShapingRun& run =
        _runs.emplace_back(ShapingRun{.Begin = begin, .End = end, .RightToLeft = rightToLeft, .Script = script});
    font->Shape(_text.CodePoints(), _boundaries, run, _glyphs);
  }

  _advances.assign(_text.Size(), 0);
  for (const ShapedGlyph& glyph : _glyphs) _advances[glyph.Character] += glyph.Advance;
}

Font* ShapedText::FontFor(int character, const ShapingStyle& style) const {
  const std::u32string_view cluster = _text.CodePoints().substr(character, NextCluster(character) - character);
  const char32_t first = cluster.front();
  if (CodePoints::IsControl(first)) return nullptr;
  // A keycap or a heart made an emoji would otherwise take its digit or heart from our font and show its mark as a box.
  if (IsEmojiSequence(cluster)) {
    if (Font* color = FallbackFonts::ColorFor(first)) return color;
  }
  const bool bold = style.Bold || _text[character].Format.Bold;
  const bool italic = style.Italic || _text[character].Format.Italic;
  Font& font = Font::Get(style.Font, bold, italic);
  if (ShowsAll(font, cluster)) return &font;
  // The title face lacks the arrows, stars and ticks that the body face has.
  Font& body = Font::Get(Typeface::Body, bold, italic);
  if (ShowsAll(body, cluster)) return &body;
  // Whatever else the player types comes from the system's fonts. A letter keeps its marks in the face that has
  // them all, since marks drawn from another face would not sit on it.
  const auto lacking = std::ranges::find_if(cluster, [&](char32_t each) { return !body.Has(each) && !font.Has(each); });
  Font* fallback = lacking != cluster.end() ? FallbackFonts::For(*lacking) : nullptr;
  if (fallback && ShowsAll(*fallback, cluster)) return fallback;
  // Failing a face with the whole cluster, the letter itself shows, or else our box.
  if (font.Has(first)) return &font;
  if (body.Has(first)) return &body;
  fallback = FallbackFonts::For(first);
  return fallback ? fallback : &font;
}

int ShapedText::NextCluster(int character) const {
  do {
    ++character;
  } while (character < _text.Size() && (_boundaries[character] & TextBoundaries::kClusterStart) == 0);
  return character;
}

void ShapedText::VisualOrder(int begin, int end, std::vector<int>& order) const {
  // Text that reads only left to right has no levels.
  const std::span<const uint8_t> levels = _levels.size() == _text.CodePoints().size()
                                              ? std::span(_levels).subspan(begin, end - begin)
                                              : std::span<const uint8_t>();
  TextDirections::Reorder(_text.CodePoints().substr(begin, end - begin), levels, _paragraphLevel, order);
  for (int& each : order) each += begin;
  // Each character's cluster, found in one pass, since a cluster can be thousands of marks long. The line may begin
  // inside one.
  static std::vector<int> clusters;
  clusters.resize(end - begin);
  int start = begin;
  while (start > 0 && start < end && (_boundaries[start] & TextBoundaries::kClusterStart) == 0) --start;
  for (int character = begin; character < end; ++character) {
    if ((_boundaries[character] & TextBoundaries::kClusterStart) != 0) start = character;
    clusters[character - begin] = start;
  }
  const auto clusterOf = [&](int character) { return clusters[character - begin]; };
  for (auto first = order.begin(); first != order.end();) {
    const int cluster = clusterOf(*first);
    const auto last = std::find_if(first, order.end(), [&](int each) { return clusterOf(each) != cluster; });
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
    if (!CodePoints::IsSpace(codePoint) && _advances[index] > 0) {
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
    if ((_boundaries[index] & TextBoundaries::kLineEnd) != 0) break;
    if ((_boundaries[index] & TextBoundaries::kBreakAfter) != 0) upToLastBreak = line;
  }
  return line;
}

}  // namespace lk
