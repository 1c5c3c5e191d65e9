#pragma once

namespace lk {

class Fields;

enum class Typeface { Body, Title };
enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

/// What the glyphs of a text depend on, and nothing else: a text is shaped again when one of these changes. Shaping
/// is given only this part of a style, so whatever it reads is here.
struct ShapingStyle {
  Typeface Font = Typeface::Body;
  bool Bold = false;
  bool Italic = false;
  /// Off shows tags as they are written, as for text that the player typed.
  bool RichText = true;
  /// The text reads the way its first letter does, as the player's name reads in every line that shows it, in place
  /// of left to right.
  bool ReadsAsItsFirstLetter = false;

  bool operator==(const ShapingStyle&) const = default;
};

/// How a label sets its text, colour apart.
struct TextStyle : ShapingStyle {
  /// In the label's local units.
  float FontSize = 32;
  TextAlign Align = TextAlign::Left;
  TextVerticalAlign VerticalAlign = TextVerticalAlign::Top;
  /// A multiple of the font's own line height.
  float LineSpacing = 1;
  bool Wrap = true;
  /// Lines that do not fit the box go to further pages in place of spilling over.
  bool Paged = false;

  bool operator==(const TextStyle&) const = default;
  /// Uses the member names as keys, so a label can list them among its own fields.
  void Describe(Fields& fields);
};

}  // namespace lk
