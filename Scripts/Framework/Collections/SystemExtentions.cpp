/*
 * Compares texts, small floats and paths, and keeps a common prefix from ending inside a UTF-8
 * character.
 */
#include "Scripts/Framework/Collections/SystemExtentions.h"

#include <cmath>
#include <limits>

namespace lk {
namespace {

constexpr float kSmallestFloat = std::numeric_limits<float>::denorm_min();

// Such bytes start with the bits 10: 0xA9 gives 0x80 here, while the leading byte 0xC3 gives 0xC0.
bool IsContinuationByte(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

}  // namespace

std::string GetLongestCommonPrefix(const std::vector<std::string>& strings) {
  // An empty list throws std::out_of_range.
  const std::string& first = strings.at(0);
  auto end = first.end();
  // The end only moves back: "menu" and "mesh" leave "me".
  for (const std::string& other : strings) end = std::mismatch(first.begin(), end, other.begin(), other.end()).first;
  while (end != first.begin() && end != first.end() && IsContinuationByte(*end)) --end;
  return {first.begin(), end};
}

bool IsZero(float value) { return std::abs(value) < 8 * kSmallestFloat; }

bool IsNotZero(float value) { return std::abs(value) > kSmallestFloat; }

int PathExtensions::Compare(std::string_view source, std::string_view other) {
  const bool sourceHasFolder = Contains(source, '/');
  // Paths without a folder come first, so "z" precedes "a/b".
  if (sourceHasFolder != Contains(other, '/')) return sourceHasFolder ? 1 : -1;
  return source.compare(other);
}

}  // namespace lk
