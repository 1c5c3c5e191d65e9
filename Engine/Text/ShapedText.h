#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "Engine/Text/Font.h"
#include "Engine/Text/RichText.h"

namespace lk {

/// A text turned into glyphs, before it is fitted to any box. Distances are in ems. It points into the source that
/// it was given, which the caller keeps.
class ShapedText {
 public:
  struct Line {
    int Begin = 0;
    int End = 0;
    /// Without trailing spaces.
    float Width = 0;
    bool EndsInsideWord = false;
  };

  void Shape(std::string_view source, const TextStyle& style);

  const RichText& Characters() const { return _text; }
  std::span<const ShapedGlyph> Glyphs() const { return _glyphs; }
  float Advance(int character) const { return _advances[character]; }

  /// Calls `visit` with each line of at most that width. There is always one, and a final line break opens another.
  template <class Visitor>
  void ForEachLine(float maxWidth, Visitor visit) const {
    Line line;
    do {
      line = LineFrom(line.End, maxWidth);
      visit(line);
    } while (line.End < _text.Size());
    if (_text.CodePoints().ends_with(U'\n')) visit(Line{line.End, line.End});
  }

 private:
  /// The font for the cluster that starts with that character.
  Font* FontFor(int character, const TextStyle& style) const;
  int NextCluster(int character) const;
  Line LineFrom(int begin, float maxWidth) const;

  RichText _text;
  std::vector<ShapedGlyph> _glyphs;
  std::vector<float> _advances;
  /// For each character, whether a cluster starts with it and whether a line may end after it.
  std::vector<uint8_t> _boundaries;
};

}  // namespace lk
