/*
 * Reads and writes UTF-8 one code point at a time. Validation, counting, slicing and decoding all
 * step through Next, so they agree on what one code point is. Malformed input raises no error: it
 * yields the replacement character and moves on by a single byte.
 */
#include "Engine/Core/Utf8.h"

#include <array>
#include <bit>

namespace lk::Utf8 {
namespace {

// Indexed by the length of the sequence. A smaller value was spelled with more bytes than it
// needs: C0 80 decodes to 0, below 0x80, and is refused.
constexpr std::array<char32_t, 5> kSmallestOfLength{0, 0, 0x80, 0x800, 0x10000};

bool IsScalar(char32_t codePoint) { return codePoint <= 0x10FFFF && (codePoint < 0xD800 || codePoint > 0xDFFF); }

}  // namespace

char32_t Next(std::string_view text, size_t& offset) {
  const size_t start = offset++;
  const auto lead = static_cast<unsigned char>(text[start]);
  // The leading one bits give the length: 0xE2 is 11100010, so 3. None means ASCII, and exactly
  // one is a continuation byte, which cannot start a sequence.
  const auto length = static_cast<size_t>(std::countl_one(lead));
  if (length == 0) return lead;
  if (length == 1 || length > 4 || length > text.size() - start) return kReplacement;

  char32_t codePoint = lead & 0x7FU >> length;
  for (const char next : text.substr(start + 1, length - 1)) {
    const auto byte = static_cast<unsigned char>(next);
    if ((byte & 0xC0U) != 0x80) return kReplacement;
    codePoint = codePoint << 6U | (byte & 0x3FU);
  }
  if (codePoint < kSmallestOfLength[length] || !IsScalar(codePoint)) return kReplacement;
  // Only an accepted sequence moves the offset by its full length, so a broken one cannot swallow
  // a good character after it.
  offset = start + length;
  return codePoint;
}

void Append(std::string& text, char32_t codePoint) {
  if (!IsScalar(codePoint)) codePoint = kReplacement;
  if (codePoint < 0x80) {
    text += static_cast<char>(codePoint);
    return;
  }
  unsigned tail = codePoint < 0x800 ? 1 : codePoint < 0x10000 ? 2 : 3;
  // The low byte of the shifted constant is the length marker. For U+20AC `tail` is 2, the marker
  // E0 and the top bits 2, which makes E2, followed by 82 and AC.
  text += static_cast<char>(0xFF80U >> tail | codePoint >> 6 * tail);
  while (tail-- > 0) text += static_cast<char>(0x80U | (codePoint >> 6 * tail & 0x3FU));
}

bool IsValid(std::string_view text) {
  for (size_t offset = 0; offset < text.size();) {
    const size_t start = offset;
    // A replacement character that is really in the text takes three bytes, so only a step of one
    // byte tells of an error.
    if (Next(text, offset) == kReplacement && offset == start + 1) return false;
  }
  return true;
}

size_t Length(std::string_view text) {
  size_t length = 0;
  for (size_t offset = 0; offset < text.size(); ++length) Next(text, offset);
  return length;
}

size_t OffsetOf(std::string_view text, size_t position) {
  size_t offset = 0;
  for (; position > 0 && offset < text.size(); --position) Next(text, offset);
  return offset;
}

std::string_view Substring(std::string_view text, size_t position, size_t count) {
  text.remove_prefix(OffsetOf(text, position));
  return text.substr(0, OffsetOf(text, count));
}

std::u32string Decode(std::string_view text) {
  std::u32string codePoints;
  for (size_t offset = 0; offset < text.size();) codePoints += Next(text, offset);
  return codePoints;
}

std::string Encode(std::u32string_view codePoints) {
  std::string text;
  for (const char32_t codePoint : codePoints) Append(text, codePoint);
  return text;
}

}  // namespace lk::Utf8
