#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// Code points in UTF-8 strings. A byte that starts no valid sequence counts as one replacement character.
namespace lk::Utf8 {

inline constexpr char32_t kReplacement = U'\uFFFD';

/// Reads the code point at byte `offset`, which must be inside the text, and moves the offset past it.
char32_t Next(std::string_view text, size_t& offset);
void Append(std::string& text, char32_t codePoint);

bool IsValid(std::string_view text);
/// The number of code points.
size_t Length(std::string_view text);
/// The byte offset of the code point at `position`, or the text's size when it is shorter.
size_t OffsetOf(std::string_view text, size_t position);
/// `count` code points from `position` on.
std::string_view Substring(std::string_view text, size_t position, size_t count = std::string_view::npos);

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view codePoints);

}  // namespace lk::Utf8
