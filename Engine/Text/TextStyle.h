#pragma once

namespace lk {

class Fields;

enum class Typeface { Body, Title };
enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

/// How a label sets its text, colour apart.
struct TextStyle {
  Typeface Font = Typeface::Body;
  /// In the label's local units.
  float FontSize = 32;
  bool Bold = false;
  bool Italic = false;
  TextAlign Align = TextAlign::Left;
  TextVerticalAlign VerticalAlign = TextVerticalAlign::Top;
  /// A multiple of the font's own line height.
  float LineSpacing = 1;
  bool Wrap = true;
  /// Lines that do not fit the box go to further pages in place of spilling over.
  bool Paged = false;
  /// Off shows tags as they are written, as for text that the player typed.
  bool RichText = true;

  bool operator==(const TextStyle&) const = default;
  /// Uses the member names as keys, so a label can list them among its own fields.
  void Describe(Fields& fields);
};

}  // namespace lk
