#include "Engine/Text/TextDirections.h"

#include <unicode/ubidi.h>
#include <unicode/uchar.h>
#include <unicode/utf16.h>

#include <algorithm>
#include <memory>
#include <numeric>

namespace lk::TextDirections {
namespace {

struct CloseBidi {
  void operator()(UBiDi* bidi) const { ubidi_close(bidi); }
};

bool IsValid(char32_t codePoint) { return codePoint <= 0x10FFFF && (codePoint < 0xD800 || codePoint > 0xDFFF); }

bool ReadsRightToLeft(char32_t codePoint) {
  if (!IsValid(codePoint)) return false;
  switch (u_charDirection(static_cast<UChar32>(codePoint))) {
    case U_RIGHT_TO_LEFT:
    case U_RIGHT_TO_LEFT_ARABIC:
    case U_RIGHT_TO_LEFT_EMBEDDING:
    case U_RIGHT_TO_LEFT_OVERRIDE:
    case U_RIGHT_TO_LEFT_ISOLATE:
      return true;
    default:
      return false;
  }
}

bool EndsALine(char32_t codePoint) {
  if (!IsValid(codePoint)) return false;
  const UCharDirection direction = u_charDirection(static_cast<UChar32>(codePoint));
  return direction == U_WHITE_SPACE_NEUTRAL || direction == U_SEGMENT_SEPARATOR || direction == U_BLOCK_SEPARATOR;
}

}  // namespace

void Find(std::u32string_view text, std::vector<uint8_t>& levels) {
  levels.clear();
  if (std::ranges::none_of(text, ReadsRightToLeft)) return;

  std::vector<UChar> units;
  std::vector<int> codePointOf;
  for (int index = 0; const char32_t each : text) {
    const UChar32 codePoint = IsValid(each) ? static_cast<UChar32>(each) : 0xFFFD;
    if (U16_LENGTH(codePoint) == 2) {
      units.insert(units.end(), {U16_LEAD(codePoint), U16_TRAIL(codePoint)});
    } else {
      units.push_back(static_cast<UChar>(codePoint));
    }
    codePointOf.resize(units.size(), index++);
  }

  levels.assign(text.size(), 0);
  UErrorCode status = U_ZERO_ERROR;
  const std::unique_ptr<UBiDi, CloseBidi> bidi(ubidi_open());
  ubidi_setPara(bidi.get(), units.data(), static_cast<int32_t>(units.size()), UBIDI_LTR, nullptr, &status);
  const UBiDiLevel* unitLevels = U_SUCCESS(status) ? ubidi_getLevels(bidi.get(), &status) : nullptr;
  if (!unitLevels || U_FAILURE(status)) return;
  for (size_t unit = 0; unit < units.size(); ++unit) levels[codePointOf[unit]] = unitLevels[unit];
}

void Reorder(std::u32string_view line, std::span<const uint8_t> levels, std::vector<int>& order) {
  // ICU leaves the order as it was when it refuses the levels, so the order as typed stands then.
  order.resize(line.size());
  std::iota(order.begin(), order.end(), 0);
  if (levels.size() != line.size() || line.empty()) return;
  std::vector<UBiDiLevel> lineLevels(levels.begin(), levels.end());
  for (size_t index = line.size(); index > 0 && EndsALine(line[index - 1]); --index) lineLevels[index - 1] = 0;
  ubidi_reorderVisual(lineLevels.data(), static_cast<int32_t>(lineLevels.size()), order.data());
}

}  // namespace lk::TextDirections
