/*
 * Fits a styled text into a box and answers questions about its size, pages, links and caret. The
 * setters compute nothing: they mark stages as stale, and the next query redoes those in order.
 * Shaped brings the glyphs and font measures up to date; Arranged goes on to break lines, place
 * them page by page and give the characters their boxes. All of this lands in one cache that const
 * methods fill, so a method must go through one of these two before it reads the cache directly.
 * Heights grow upward, so a box's top is its max.y.
 */
#include "Engine/Text/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <ranges>
#include <utility>

#include "Engine/Core/Utf8.h"
#include "Engine/Text/TextLayoutCache.h"

namespace lk {
namespace {

constexpr float kUnlimited = std::numeric_limits<float>::infinity();
/// In ems: less than this past the box's edge is not overflow.
constexpr float kSlack = 0.02f;

/// In ems. A box that has no width yet does not wrap.
float WrapWidth(const TextStyle& style, float width) {
  // Lines are broken in ems: a box 300 wide at font size 20 holds 15.
  return style.Wrap && width > 0 ? width / style.FontSize : kUnlimited;
}

/// The part of the spare room that goes before the text: 0, a half or all of it.
template <class Alignment>
float ShareBefore(Alignment alignment) {
  // Relies on the alignments being numbered 0, 1 and 2 in the order start, middle, end.
  return static_cast<float>(alignment) / 2;
}

}  // namespace

// Settles each line's range, page and horizontal place; the heights stay 0 until PlacePage. `rows`
// counts the lines on the current page, so the line that opens a page is its row 1. Asking for
// more than one row lets a line that is taller than the box still have a page, which then counts
// as overflowing.
void TextLayout::Cache::BreakLines(const TextStyle& style, Rect box) {
  Lines.clear();
  Overflows = false;
  const float slack = kSlack * style.FontSize;
  int page = 0;
  int rows = 0;
  Text.ForEachLine(WrapWidth(style, box.Width()), [&](const ShapedText::Line& line) {
    const float width = line.Width * style.FontSize;
    ++rows;
    // Blank lines stay behind, so that no page opens with one or holds nothing else.
    if (style.Paged && rows > 1 && width > 0 && HeightOf(rows) > box.Height() + slack) {
      ++page;
      rows = 1;
    }
    Overflows |= line.EndsInsideWord || width > box.Width() + slack;
    Overflows |= width > 0 && HeightOf(rows) > box.Height() + slack;
    // In a box 100 wide, a centred line of 60 starts 20 in. When the line is wider than the box
    // the spare room is negative, and a centred line sticks out equally on both sides.
    const float left = box.min.x + (box.Width() - width) * ShareBefore(style.Align);
    Lines.push_back({line.Begin, line.End, page, 0, Rect({left, 0}, {left + width, 0})});
  });
}

void TextLayout::Cache::PlacePage(std::span<TextLine> page, const TextStyle& style, Rect box) {
  float height = HeightOf(static_cast<int>(page.size()));
  // Blank lines kept at a page's end can make it taller than the box. Without this cap they would
  // push centred or bottom-aligned text out past the top.
  if (style.Paged) height = std::min(height, std::max(box.Height(), HeightOf(1)));
  float baseline = box.max.y - (box.Height() - height) * ShareBefore(style.VerticalAlign) - Ascender;
  for (TextLine& line : page) {
    line.Baseline = baseline;
    line.Box = Rect({line.Box.min.x, baseline + Descender}, {line.Box.max.x, baseline + Ascender});
    baseline -= LineStep;
  }
}

void TextLayout::Cache::PlaceCharacters(float fontSize) {
  Characters.clear();
  if (Text.HasRightToLeft()) return PlaceInVisualOrder(fontSize);
  for (int row = 0; const TextLine& line : Lines) {
    float pen = line.Box.min.x;
    for (int index = line.Begin; index < line.End; ++index) Characters.push_back(BoxOf(index, row, pen, fontSize));
    ++row;
  }
}

void TextLayout::Cache::PlaceInVisualOrder(float fontSize) {
  std::vector<int> order;
  for (int row = 0; const TextLine& line : Lines) {
    // Each line begins where the one before it ended, so growing to its end makes room for exactly
    // its own characters, which are then filled in out of order.
    Characters.resize(line.End);
    Text.VisualOrder(line.Begin, line.End, order);
    float pen = line.Box.min.x;
    for (const int index : order) Characters[index] = BoxOf(index, row, pen, fontSize);
    ++row;
  }
}

// Moves `pen` on by the character's advance, so calls must follow the order in which the line
// shows. A character without an advance gets a box of no width. `row` counts through all pages.
CharacterBox TextLayout::Cache::BoxOf(int index, int row, float& pen, float fontSize) const {
  const TextLine& line = Lines[row];
  const float left = std::exchange(pen, pen + Text.Advance(index) * fontSize);
  return {Rect({left, line.Box.min.y}, {pen, line.Box.max.y}), Text.Characters()[index].SourceIndex, row};
}

TextLayout::TextLayout() : _cache(std::make_unique<Cache>()) {}

TextLayout::~TextLayout() = default;

void TextLayout::SetText(std::string_view text) {
  if (text == _text) return;
  _text = text;
  // The shaped text holds views into `_text`, which the assignment may have moved, so it has to be
  // parsed again before anything reads it.
  _cache->IsShaped = _cache->IsArranged = false;
}

void TextLayout::SetStyle(const TextStyle& style) {
  if (style == _style) return;
  // A label that shrinks its text to fit changes only the size, which keeps the glyphs.
  if (static_cast<const ShapingStyle&>(style) != _style) _cache->IsShaped = false;
  _style = style;
  _cache->IsScaled = _cache->IsArranged = false;
}

void TextLayout::SetBox(Rect box) {
  if (box == _box) return;
  _box = box;
  _cache->IsArranged = false;
}

const TextLayout::Cache& TextLayout::Shaped() const {
  Cache& cache = *_cache;
  // A new language revision calls for shaping again even when text and style are unchanged.
  if (!cache.IsShaped || cache.Language != Font::LanguageRevision()) {
    cache.Text.Shape(_text, _style);
    cache.UnwrappedEms = 0;
    // Without a width limit, lines end only at the text's own line ends, so this finds its widest
    // paragraph.
    cache.Text.ForEachLine(kUnlimited, [&](const ShapedText::Line& line) {
      cache.UnwrappedEms = std::max(cache.UnwrappedEms, line.Width);
    });
    cache.IsShaped = true;
    cache.Language = Font::LanguageRevision();
    cache.IsScaled = cache.IsArranged = false;
  }
  if (!cache.IsScaled) {
    const Font& font = Font::Get(_style.Font, _style.Bold, _style.Italic);
    cache.Ascender = font.Ascender() * _style.FontSize;
    cache.Descender = font.Descender() * _style.FontSize;
    cache.LineStep = (cache.Ascender - cache.Descender) * _style.LineSpacing;
    // The same width holds another number of ems at a new font size, so the line count no longer
    // applies.
    cache.LastMeasure.reset();
    cache.IsScaled = true;
  }
  return cache;
}

const TextLayout::Cache& TextLayout::Arranged() const {
  Cache& cache = *_cache;
  Shaped();
  if (cache.IsArranged) return cache;

  cache.BreakLines(_style, _box);
  // ForEachLine visits at least one line even for an empty text, so there is a last line to ask.
  // The characters come after this loop because their boxes take their heights from the lines.
  for (int page = 0; page <= cache.Lines.back().Page; ++page) {
    cache.PlacePage(std::ranges::equal_range(cache.Lines, page, {}, &TextLine::Page), _style, _box);
  }
  cache.PlaceCharacters(_style.FontSize);
  cache.IsArranged = true;
  return cache;
}

float TextLayout::PreferredWidth() const { return Shaped().UnwrappedEms * _style.FontSize; }

float TextLayout::PreferredHeight(float width) const {
  if (Shaped().Text.Characters().Size() == 0) return 0;
  std::optional<Cache::Measure>& measure = _cache->LastMeasure;
  // Remembers the line count for one width, so asking again with the same width breaks no lines.
  if (!measure || measure->Width != width) {
    measure = {width, 0};
    _cache->Text.ForEachLine(WrapWidth(_style, width), [&](const ShapedText::Line&) { ++measure->Lines; });
  }
  return _cache->HeightOf(measure->Lines);
}

Vec2 TextLayout::RenderedSize(int page) const {
  const std::span<const TextLine> lines = LinesOn(page);
  if (lines.empty() || Characters().empty()) return {};
  float width = 0;
  for (const TextLine& line : lines) width = std::max(width, line.Box.Width());
  return {width, _cache->HeightOf(static_cast<int>(lines.size()))};
}

bool TextLayout::Overflows() const { return Arranged().Overflows; }

int TextLayout::PageCount() const { return Lines().back().Page + 1; }

std::string TextLayout::PageText(int page) const {
  if (LinesOn(page).empty()) return {};
  const auto startOf = [this](int number) -> size_t {
    if (number == 0) return 0;
    if (number == PageCount()) return _text.size();
    // A page after the first is opened only by a line with some width, so that line has a first
    // character to look up.
    return _cache->Text.Characters()[LinesOn(number).front().Begin].SourceOffset;
  };
  const size_t begin = startOf(page);
  RichText earlier;
  // Tags opened on earlier pages may still hold here, so the source before this page is parsed
  // again and its open tags are put in front.
  earlier.Parse(std::string_view(_text).substr(0, begin), _style.RichText);
  return earlier.OpenTags() + _text.substr(begin, startOf(page + 1) - begin);
}

std::string TextLayout::PlainText() const { return Utf8::Encode(Shaped().Text.Characters().CodePoints()); }

std::span<const CharacterBox> TextLayout::Characters() const { return Arranged().Characters; }

int TextLayout::NextCluster(int character) const { return Shaped().Text.NextCluster(character); }

std::span<const TextLine> TextLayout::Lines() const { return Arranged().Lines; }

std::span<const TextLine> TextLayout::LinesOn(int page) const {
  // The search needs the lines sorted by page, which they are because BreakLines only counts pages
  // up. A page that does not exist gives an empty span.
  return std::ranges::equal_range(Arranged().Lines, page, {}, &TextLine::Page);
}

std::optional<std::string_view> TextLayout::LinkAt(Vec2 point, int page) const {
  for (const TextLine& line : LinesOn(page)) {
    const RichText& text = _cache->Text.Characters();
    for (int index = line.Begin; index < line.End; ++index) {
      const int link = text[index].Format.Link;
      if (link != TextFormat::kNoLink && _cache->Characters[index].Box.Contains(point)) return text.LinkId(link);
    }
  }
  return std::nullopt;
}

Rect TextLayout::CaretBox(int index) const {
  const auto edge = [](Rect box, float x) { return Rect({x, box.min.y}, {x, box.max.y}); };
  const std::span<const CharacterBox> characters = Characters();
  // The caret stands at the edge where a character starts or ends as it reads, which is its right for right to left.
  const ShapedText& text = _cache->Text;
  // A negative index counts as 0, but in an empty text even -1 must go on to the last line below.
  if (index < std::ssize(characters) && !characters.empty()) {
    index = std::max(index, 0);
    const Rect box = characters[index].Box;
    return edge(box, text.ReadsRightToLeft(index) ? box.max.x : box.min.x);
  }
  const TextLine& last = Lines().back();
  // After a final line end, or in an empty text, the last line has no characters, and the caret
  // stands where its first one would go.
  if (last.Begin == last.End) return edge(last.Box, last.Box.min.x);
  const Rect box = characters.back().Box;
  return edge(box, text.ReadsRightToLeft(static_cast<int>(characters.size()) - 1) ? box.min.x : box.max.x);
}

int TextLayout::CaretAt(Vec2 point) const {
  const std::span<const TextLine> lines = LinesOn(0);
  const TextLine& line = *std::ranges::min_element(
      lines, {}, [&](const TextLine& each) { return std::abs(each.Box.Center().y - point.y); });
  // The position after a wrapped line's last character is also the next line's start, where the
  // caret would be drawn. For a line from 0 to 5 the furthest caret is therefore 4, unless it is
  // the last line.
  const int last = &line == &lines.back() ? line.End : line.End - 1;
  if (_cache->Text.HasRightToLeft()) return CaretInVisualOrder(line.Begin, last, point.x);
  // Stops at the first character whose centre is not left of the point: with centres at 5, 15 and
  // 25, a point at 16 gives the third.
  int index = line.Begin;
  while (index < last && _cache->Characters[index].Box.Center().x < point.x) ++index;
  return index;
}

int TextLayout::CaretInVisualOrder(int begin, int last, float x) const {
  // The search below needs at least one character to choose from.
  if (begin == last) return begin;
  // Characters no longer stand in the order they were typed, so the nearest one decides, by the half that was hit.
  const std::span<const CharacterBox> characters = _cache->Characters;
  const auto distance = [&](int index) {
    const Rect box = characters[index].Box;
    // Characters of no width, such as marks drawn with their letter, lose to any that can be seen.
    return box.Width() > 0 ? std::max({box.min.x - x, x - box.max.x, 0.0f}) : kUnlimited;
  };
  const int nearest = *std::ranges::min_element(std::views::iota(begin, last), {}, distance);
  // A right to left character starts at its right edge. In a box from 10 to 20, a hit at 18 puts
  // the caret before it and one at 12 after it; for a left to right character it is the other way
  // round.
  const bool isBefore = (x < characters[nearest].Box.Center().x) != _cache->Text.ReadsRightToLeft(nearest);
  return isBefore ? nearest : std::min(nearest + 1, last);
}

}  // namespace lk
