#include "Engine/Text/TextBoundaries.h"

#include <unicode/ubrk.h>
#include <unicode/utf16.h>

#include <algorithm>
#include <memory>

#include "Engine/Core/Utf8.h"

namespace lk::TextBoundaries {
namespace {

struct CloseIterator {
  void operator()(UBreakIterator* iterator) const { ubrk_close(iterator); }
};
using Iterator = std::unique_ptr<UBreakIterator, CloseIterator>;

Iterator Open(UBreakIteratorType type) {
  UErrorCode status = U_ZERO_ERROR;
  Iterator iterator(ubrk_open(type, "", nullptr, 0, &status));
  return U_SUCCESS(status) ? std::move(iterator) : nullptr;
}

/// The text as ICU reads it, and for each of its units the code point that it belongs to. Kept from call to call,
/// so that laying out the same text again allocates nothing.
struct Units {
  std::vector<UChar> text;
  std::vector<int> codePointOf;

  void Assign(std::u32string_view codePoints) {
    text.clear();
    codePointOf.clear();
    for (int index = 0; const char32_t each : codePoints) {
      const UChar32 codePoint = each <= 0x10FFFF && (each < 0xD800 || each > 0xDFFF) ? each : Utf8::kReplacement;
      if (U16_LENGTH(codePoint) == 2) {
        text.insert(text.end(), {U16_LEAD(codePoint), U16_TRAIL(codePoint)});
        codePointOf.insert(codePointOf.end(), {index, index});
      } else {
        text.push_back(static_cast<UChar>(codePoint));
        codePointOf.push_back(index);
      }
      ++index;
    }
    codePointOf.push_back(static_cast<int>(codePoints.size()));
  }
};

/// Calls `visit` with the code point that follows each boundary within the text, never with its start, and the
/// status of the rule that put the boundary there.
template <class Visitor>
void ForEachBoundary(UBreakIterator* iterator, const Units& units, Visitor visit) {
  UErrorCode status = U_ZERO_ERROR;
  ubrk_setText(iterator, units.text.data(), static_cast<int32_t>(units.text.size()), &status);
  if (U_FAILURE(status)) return;
  for (int32_t unit = ubrk_next(iterator); unit != UBRK_DONE; unit = ubrk_next(iterator)) {
    visit(units.codePointOf[static_cast<size_t>(unit)], ubrk_getRuleStatus(iterator));
  }
}

/// Whether a line must end after that code point, for when ICU's line rules are missing.
bool EndsALine(std::u32string_view text, size_t index) {
  const char32_t codePoint = text[index];
  if (codePoint == U'\r') return index + 1 == text.size() || text[index + 1] != U'\n';
  return codePoint == U'\n' || codePoint == 0x85 || codePoint == 0x2028 || codePoint == 0x2029;
}

Units& Shared() {
  static Units units;
  return units;
}

UBreakIterator* Clusters() {
  static const Iterator iterator = Open(UBRK_CHARACTER);
  return iterator.get();
}

UBreakIterator* Lines() {
  static const Iterator iterator = Open(UBRK_LINE);
  return iterator.get();
}

/// The start of every cluster of UTF-8 text, and its end.
template <class Visitor>
void ForEachClusterStart(std::string_view text, Visitor visit) {
  Units& units = Shared();
  static std::u32string codePoints;
  codePoints.clear();
  for (size_t offset = 0; offset < text.size();) codePoints += Utf8::Next(text, offset);
  units.Assign(codePoints);
  visit(size_t{0});
  if (!Clusters()) {
    for (size_t each = 1; each <= codePoints.size(); ++each) visit(each);
    return;
  }
  ForEachBoundary(Clusters(), units, [&](int position, int32_t) { visit(static_cast<size_t>(position)); });
}

}  // namespace

void Find(std::u32string_view text, std::vector<uint8_t>& flags) {
  flags.assign(text.size(), 0);
  if (text.empty()) return;
  Units& units = Shared();
  units.Assign(text);
  // Without ICU's data every code point stands alone and lines break only at spaces and line ends.
  if (!Clusters() || !Lines()) {
    for (size_t index = 0; index < text.size(); ++index) {
      const bool ends = EndsALine(text, index);
      flags[index] = kClusterStart | (text[index] == U' ' || ends ? kBreakAfter : 0) | (ends ? kLineEnd : 0);
    }
    return;
  }
  flags[0] = kClusterStart;
  ForEachBoundary(Clusters(), units, [&](int position, int32_t) {
    if (position < std::ssize(flags)) flags[position] |= kClusterStart;
  });
  ForEachBoundary(Lines(), units, [&](int position, int32_t rule) {
    const bool isHard = rule >= UBRK_LINE_HARD && rule < UBRK_LINE_HARD_LIMIT;
    flags[position - 1] |= kBreakAfter | (isHard ? kLineEnd : 0);
  });
}

size_t ClusterCount(std::string_view text) {
  size_t count = 0;
  ForEachClusterStart(text, [&](size_t) { ++count; });
  return count - 1;
}

size_t NextCluster(std::string_view text, size_t position) {
  size_t next = 0;
  ForEachClusterStart(text, [&](size_t start) {
    if (next <= position) next = start;
  });
  return std::max(next, position);
}

size_t PreviousCluster(std::string_view text, size_t position) {
  size_t previous = 0;
  ForEachClusterStart(text, [&](size_t start) {
    if (start < position) previous = start;
  });
  return previous;
}

size_t LengthOfClusters(std::string_view text, size_t clusters) {
  size_t length = 0;
  ForEachClusterStart(text, [&](size_t start) {
    if (start == 0 || clusters == 0) return;
    length = start;
    --clusters;
  });
  return length;
}

}  // namespace lk::TextBoundaries
