/*
 * Encodes code points as UTF-16 and notes the source position of each unit.
 */
#include "Engine/Text/Utf16Text.h"

#include "Engine/Text/CodePoints.h"

namespace lk {

void Utf16Text::Assign(std::u32string_view text) {
  _units.clear();
  _codePointOf.clear();
  for (int index = 0; const char32_t each : text) {
    const char32_t codePoint = CodePoints::Valid(each);
    if (codePoint >= 0x10000) {
      // A surrogate pair: U+1F600 becomes D83D DE00.
      _units.push_back(static_cast<char16_t>(0xD7C0 + (codePoint >> 10)));
      _units.push_back(static_cast<char16_t>(0xDC00 | (codePoint & 0x3FF)));
    } else {
      _units.push_back(static_cast<char16_t>(codePoint));
    }
    // Gives both halves of a pair the same position.
    _codePointOf.resize(_units.size(), index++);
  }
  // One extra entry makes the end a valid unit to ask about.
  _codePointOf.push_back(static_cast<int>(text.size()));
}

}  // namespace lk
