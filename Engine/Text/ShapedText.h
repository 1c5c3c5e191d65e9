#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "Engine/Text/Font.h"
#include "Engine/Text/RichText.h"
#include "Engine/Text/TextBoundaries.h"

namespace lk {

/// A text turned into glyphs, before it is fitted to any box. Distances are in ems. It points into the source that
/// it was given, which the caller keeps.
class ShapedText {
 public:
  struct Line {
    int Begin = 0;
    int End = 0;
    /// Without trailing white space.
    float Width = 0;
    bool EndsInsideWord = false;
  };

  void Shape(std::string_view source, const ShapingStyle& style);

  const RichText& Characters() const { return _text; }
  std::span<const ShapedGlyph> Glyphs() const { return _glyphs; }
  /// The runs that were shaped apart, in the order of the text, with what the shaper took each for.
  std::span<const ShapingRun> Runs() const { return _runs; }
  float Advance(int character) const { return _advances[character]; }
  /// Whether some of it reads right to left, so that a line may show in another order than it was typed.
  bool HasRightToLeft() const { return !_levels.empty(); }
  bool ReadsRightToLeft(int character) const { return !_levels.empty() && (_levels[character] & 1) != 0; }
  /// Fills `order` with the characters from `begin` up to `end`, from left to right as they show. A cluster's own
  /// characters stay in their order, since its glyphs are drawn from its first.
  void VisualOrder(int begin, int end, std::vector<int>& order) const;
  /// The character that starts the next cluster after the one holding `character`, or the text's length.
  int NextCluster(int character) const;

  /// Calls `visit` with each line of at most that width. There is always one, and a final line end opens another.
  template <class Visitor>
  void ForEachLine(float maxWidth, Visitor visit) const {
    Line line;
    do {
      line = LineFrom(line.End, maxWidth);
      visit(line);
    } while (line.End < _text.Size());
    if (!_boundaries.empty() && (_boundaries.back() & TextBoundaries::kLineEnd) != 0) visit(Line{line.End, line.End});
  }

 private:
  /// The font for the cluster that starts with that character.
  Font* FontFor(int character, const ShapingStyle& style) const;
  Line LineFrom(int begin, float maxWidth) const;

  RichText _text;
  std::vector<ShapedGlyph> _glyphs;
  std::vector<ShapingRun> _runs;
  /// For each character its script, as ShapingRun has it.
  std::vector<uint32_t> _scripts;
  std::vector<float> _advances;
  /// For each character, whether a cluster starts with it and whether a line may end after it.
  std::vector<uint8_t> _boundaries;
  /// For each character its embedding level; empty when everything reads left to right.
  std::vector<uint8_t> _levels;
  uint8_t _paragraphLevel = 0;
};

}  // namespace lk
