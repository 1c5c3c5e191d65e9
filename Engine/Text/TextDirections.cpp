/*
 * Finds with ICU which way text reads and in what order a line of it shows. Find works on a whole
 * text and stores one level per code point; Reorder later takes a single line with its slice of
 * those levels and turns them into an order from left to right. ICU counts UTF-16 units, so Find
 * converts the text first and maps the levels back to code points.
 */
#include "Engine/Text/TextDirections.h"

#include <unicode/ubidi.h>
#include <unicode/uchar.h>

#include <algorithm>
#include <memory>
#include <numeric>

#include "Engine/Text/CodePoints.h"
#include "Engine/Text/Utf16Text.h"

namespace lk::TextDirections {
namespace {

struct CloseBidi {
  void operator()(UBiDi* bidi) const { ubidi_close(bidi); }
};

UCharDirection DirectionOf(char32_t codePoint) {
  return u_charDirection(static_cast<UChar32>(CodePoints::Valid(codePoint)));
}

bool ReadsRightToLeft(char32_t codePoint) {
  switch (DirectionOf(codePoint)) {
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

/// Spaces, tabs and line ends at a line's end read at the paragraph's level, whatever their neighbours.
bool TakesParagraphLevelAtLineEnd(char32_t codePoint) {
  const UCharDirection direction = DirectionOf(codePoint);
  return direction == U_WHITE_SPACE_NEUTRAL || direction == U_SEGMENT_SEPARATOR || direction == U_BLOCK_SEPARATOR;
}

}  // namespace

uint8_t Find(std::u32string_view text, Paragraph paragraph, std::vector<uint8_t>& levels) {
  levels.clear();
  if (std::ranges::none_of(text, ReadsRightToLeft)) return 0;

  static Utf16Text units;
  units.Assign(text);
  // If ICU fails below, these zeros remain: the text then reads left to right throughout, yet
  // `levels` still has an entry for each code point.
  levels.assign(text.size(), 0);
  UErrorCode status = U_ZERO_ERROR;
  const std::unique_ptr<UBiDi, CloseBidi> bidi(ubidi_open());
  const UBiDiLevel direction = paragraph == Paragraph::LeftToRight ? UBIDI_LTR : UBIDI_DEFAULT_LTR;
  ubidi_setPara(bidi.get(), units.Data(), units.Size(), direction, nullptr, &status);
  const UBiDiLevel* unitLevels = U_SUCCESS(status) ? ubidi_getLevels(bidi.get(), &status) : nullptr;
  if (!unitLevels || U_FAILURE(status)) return 0;
  // A code point outside the basic plane takes two units, which write the same entry twice.
  for (int32_t unit = 0; unit < units.Size(); ++unit) levels[units.CodePointOf(unit)] = unitLevels[unit];
  return ubidi_getParaLevel(bidi.get());
}

void Reorder(std::u32string_view line, std::span<const uint8_t> levels, uint8_t paragraphLevel,
             std::vector<int>& order) {
  // ICU leaves the order as it was when it refuses the levels, so the order as typed stands then.
  order.resize(line.size());
  std::iota(order.begin(), order.end(), 0);
  if (levels.size() != line.size() || line.empty()) return;
  std::vector<UBiDiLevel> lineLevels(levels.begin(), levels.end());
  // With levels 1 1 1 for two Hebrew letters and a space in a paragraph of level 0, the space
  // drops to 0 and the order becomes 1 0 2. Left at 1 it would give 2 1 0, with the space before
  // the word.
  for (size_t index = line.size(); index > 0 && TakesParagraphLevelAtLineEnd(line[index - 1]); --index) {
    lineLevels[index - 1] = paragraphLevel;
  }
  ubidi_reorderVisual(lineLevels.data(), static_cast<int32_t>(lineLevels.size()), order.data());
}

}  // namespace lk::TextDirections
