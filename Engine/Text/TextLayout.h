#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "Engine/Core/Color.h"
#include "Engine/Core/Rect.h"
#include "Engine/Text/TextStyle.h"

namespace lk {

class DrawList;

/// Where one shown code point stands; spaces and line breaks count, tags do not.
struct CharacterBox {
  /// From the pen position to the next one, and from the line's descender to its ascender.
  Rect Box;
  /// Its position in the text as it was given, in code points, tags included.
  int SourceIndex = 0;
  int Line = 0;
};

struct TextLine {
  /// Characters `Begin` up to, but without, `End`.
  int Begin = 0;
  int End = 0;
  int Page = 0;
  float Baseline = 0;
  /// Trailing spaces are left out.
  Rect Box;
};

/// Rich text set in a box: shaped, wrapped, aligned and paged. All geometry is in the box's space with y up, and does
/// not depend on the screen. Work is done on the first question after a change, so setting the same text, style and
/// box every frame costs next to nothing. Spans and views are valid until the next change.
///
/// Tags: <b>, <i>, <s>, <color=#RRGGBB> or <color=#RRGGBBAA>, and <link="id">. Each may be left unclosed; an unknown
/// or broken one is shown as text.
class TextLayout {
 public:
  static constexpr int kAllCharacters = std::numeric_limits<int>::max();

  TextLayout();
  ~TextLayout();

  const std::string& Text() const { return _text; }
  void SetText(std::string_view text);
  const TextStyle& Style() const { return _style; }
  void SetStyle(const TextStyle& style);
  void SetBox(Rect box);

  /// The width of the longest line if nothing were wrapped.
  float PreferredWidth() const;
  /// The height of the whole text in a box of that width.
  float PreferredHeight(float width) const;
  /// The size that the lines of a page take up. Pages count from 0.
  Vec2 RenderedSize(int page = 0) const;
  /// True when some line reaches outside the box, or a word had to be cut because the box is too narrow for it.
  bool Overflows() const;

  /// At least 1.
  int PageCount() const;
  /// The part of the text on that page, led by the tags that are still open from earlier pages.
  std::string PageText(int page) const;

  /// The text without its tags.
  std::string PlainText() const;
  std::span<const CharacterBox> Characters() const;
  /// The first character of the cluster after the one holding `character`: a flag, or a letter with its marks, is one
  /// character to the player. The plain text's length after the last.
  int NextCluster(int character) const;
  /// Never empty.
  std::span<const TextLine> Lines() const;
  /// The id of the link under the point.
  std::optional<std::string_view> LinkAt(Vec2 point, int page = 0) const;
  /// A box of no width before that character, or after the last one.
  Rect CaretBox(int index) const;
  /// The caret position nearest to the point.
  int CaretAt(Vec2 point) const;

  /// Paints in the list's current local space, rasterised at the size on screen. Colour tags replace `color`, but its
  /// alpha fades them too. Only the first `shown` characters are painted; the others keep their places unseen.
  void Draw(DrawList& list, Color color, int page = 0, int shown = kAllCharacters) const;
  /// The first page all in one colour, for outlines.
  void DrawSilhouette(DrawList& list, Color color) const;

 private:
  struct Cache;

  const Cache& Shaped() const;
  const Cache& Arranged() const;
  std::span<const TextLine> LinesOn(int page) const;
  int CaretInVisualOrder(int begin, int last, float x) const;
  void Paint(DrawList& list, Color color, int page, int shown, bool usesColorTags) const;

  std::string _text;
  TextStyle _style;
  Rect _box;
  std::unique_ptr<Cache> _cache;
};

}  // namespace lk
