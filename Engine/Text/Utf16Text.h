#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace lk {

/// A text of code points as ICU reads it, in UTF-16, with the code point that each unit belongs to. Assigning again
/// reuses the memory. A value that is no code point reads as the replacement character.
class Utf16Text {
 public:
  void Assign(std::u32string_view text);

  const char16_t* Data() const { return _units.data(); }
  int32_t Size() const { return static_cast<int32_t>(_units.size()); }
  /// The position of the code point that holds the unit; the text's length for the end.
  int CodePointOf(int32_t unit) const { return _codePointOf[static_cast<size_t>(unit)]; }

 private:
  std::vector<char16_t> _units;
  std::vector<int> _codePointOf;
};

}  // namespace lk
