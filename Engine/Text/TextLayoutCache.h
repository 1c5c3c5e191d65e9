#pragma once

#include <optional>
#include <vector>

#include "Engine/Text/ShapedText.h"
#include "Engine/Text/TextLayout.h"

namespace lk {

/// What a TextLayout has worked out so far. Private to its source files.
struct TextLayout::Cache {
  struct Measure {
    float Width;
    int Lines;
  };

  bool IsShaped = false;
  /// The language that the text was shaped in, as Font::LanguageRevision gives it.
  int Language = 0;
  ShapedText Text;
  /// The width of the longest line if nothing were wrapped.
  float UnwrappedEms = 0;

  /// What follows from the font's size and the line spacing.
  bool IsScaled = false;
  float Ascender = 0;
  float Descender = 0;
  float LineStep = 0;
  std::optional<Measure> LastMeasure;

  bool IsArranged = false;
  std::vector<TextLine> Lines;
  std::vector<CharacterBox> Characters;
  bool Overflows = false;

  float HeightOf(int lines) const { return Ascender - Descender + static_cast<float>(lines - 1) * LineStep; }
  void BreakLines(const TextStyle& style, Rect box);
  void PlacePage(std::span<TextLine> page, const TextStyle& style, Rect box);
  /// Character boxes stay in the order the text was typed, wherever they show.
  void PlaceCharacters(float fontSize);
  void PlaceInVisualOrder(float fontSize);
  /// Moves the pen past that character.
  CharacterBox BoxOf(int index, int row, float& pen, float fontSize) const;
};

}  // namespace lk
