/*
 * Lists the shaping and layout settings of a style as one flat set of fields, then checks the font
 * size.
 */
#include "Engine/Text/TextStyle.h"

#include "Engine/Serialization/Fields.h"

namespace lk {

void TextStyle::Describe(Fields& fields) {
  fields("Font", Font);
  fields("FontSize", FontSize);
  fields("Bold", Bold);
  fields("Italic", Italic);
  fields("Align", Align);
  fields("VerticalAlign", VerticalAlign);
  fields("LineSpacing", LineSpacing);
  fields("Wrap", Wrap);
  fields("Paged", Paged);
  fields("RichText", RichText);
  fields("ReadsAsItsFirstLetter", ReadsAsItsFirstLetter);
  // Comes after the fields, so that it tests a size that was just read.
  fields.Require(FontSize > 0, "FontSize must be above 0");
}

}  // namespace lk
