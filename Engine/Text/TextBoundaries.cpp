#include "Engine/Text/TextBoundaries.h"

#include <unicode/ubrk.h>

#include <memory>

#include "Engine/Text/CodePoints.h"
#include "Engine/Text/Utf16Text.h"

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

/// Calls `visit` with the code point that follows each boundary within the text, never with its start, and the
/// status of the rule that put the boundary there.
template <class Visitor>
void ForEachBoundary(UBreakIterator* iterator, const Utf16Text& units, Visitor visit) {
  UErrorCode status = U_ZERO_ERROR;
  ubrk_setText(iterator, units.Data(), units.Size(), &status);
  if (U_FAILURE(status)) return;
  for (int32_t unit = ubrk_next(iterator); unit != UBRK_DONE; unit = ubrk_next(iterator)) {
    visit(units.CodePointOf(unit), ubrk_getRuleStatus(iterator));
  }
}

/// Kept from call to call, so that laying out the same text again allocates nothing.
Utf16Text& Shared() {
  static Utf16Text units;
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

}  // namespace

void Find(std::u32string_view text, std::vector<uint8_t>& flags) {
  flags.assign(text.size(), 0);
  if (text.empty()) return;
  Utf16Text& units = Shared();
  units.Assign(text);
  // Without ICU's data every code point stands alone and lines break only at spaces and line ends.
  if (!Clusters() || !Lines()) {
    for (size_t index = 0; index < text.size(); ++index) {
      const bool ends = CodePoints::IsLineEnd(text[index]) &&
                        (text[index] != U'\r' || index + 1 == text.size() || text[index + 1] != U'\n');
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

std::vector<size_t> ClusterStarts(std::u32string_view text) {
  std::vector<size_t> starts{0};
  if (text.empty()) return starts;
  Utf16Text& units = Shared();
  units.Assign(text);
  if (!Clusters()) {
    for (size_t each = 1; each <= text.size(); ++each) starts.push_back(each);
    return starts;
  }
  ForEachBoundary(Clusters(), units, [&](int position, int32_t) { starts.push_back(static_cast<size_t>(position)); });
  return starts;
}

}  // namespace lk::TextBoundaries
