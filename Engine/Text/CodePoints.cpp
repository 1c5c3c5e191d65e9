/*
 * Classifies code points by fixed ranges and ICU properties, and composes text with ICU's NFC
 * normalizer. Property lookups and Composed pass each value through Valid first, so ICU gets only
 * scalar values, while the range tests compare the raw number. No function keeps state between
 * calls.
 */
#include "Engine/Text/CodePoints.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include "Engine/Core/Utf8.h"

namespace lk::CodePoints {
namespace {

bool Has(char32_t codePoint, UProperty property) {
  return u_hasBinaryProperty(static_cast<UChar32>(Valid(codePoint)), property) != 0;
}

bool IsHangulFiller(char32_t codePoint) {
  return codePoint == 0x115F || codePoint == 0x1160 || codePoint == 0x3164 || codePoint == 0xFFA0;
}

}  // namespace

bool IsValid(char32_t codePoint) { return codePoint <= 0x10FFFF && (codePoint < 0xD800 || codePoint > 0xDFFF); }

char32_t Valid(char32_t codePoint) { return IsValid(codePoint) ? codePoint : Utf8::kReplacement; }

bool IsControl(char32_t codePoint) { return codePoint < U' ' || (codePoint >= 0x7F && codePoint < 0xA0); }

bool IsSpace(char32_t codePoint) { return Has(codePoint, UCHAR_WHITE_SPACE); }

bool IsLineEnd(char32_t codePoint) {
  return (codePoint >= U'\n' && codePoint <= U'\r') || codePoint == 0x85 || codePoint == 0x2028 || codePoint == 0x2029;
}

bool IsBidiControl(char32_t codePoint) {
  return (codePoint >= 0x202A && codePoint <= 0x202E) || (codePoint >= 0x2066 && codePoint <= 0x2069);
}

bool ShowsNothing(char32_t codePoint) {
  // U+2800 is tested by itself because Unicode counts it as neither white space nor default
  // ignorable.
  return IsSpace(codePoint) || codePoint == 0x2800 || Has(codePoint, UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

bool IsHiddenByShaper(char32_t codePoint) {
  return !IsHangulFiller(codePoint) && Has(codePoint, UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

// Gives back the input unchanged when ICU fails. An 'e' followed by U+0301 becomes the single
// U+00E9.
std::u32string Composed(std::u32string_view text) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::Normalizer2* composer = icu::Normalizer2::getNFCInstance(status);
  if (U_FAILURE(status) || !composer) return std::u32string(text);
  icu::UnicodeString units;
  for (const char32_t each : text) units.append(static_cast<UChar32>(Valid(each)));
  if (composer->isNormalized(units, status) && U_SUCCESS(status)) return std::u32string(text);
  // ICU calls do nothing when handed a failed status, so an error from the check must not reach
  // normalize.
  status = U_ZERO_ERROR;
  const icu::UnicodeString composed = composer->normalize(units, status);
  if (U_FAILURE(status)) return std::u32string(text);
  std::u32string result;
  // Offsets count UTF-16 units: U+1F600 fills two, so moveIndex32 steps from 0 to 2 and char32At
  // reads the pair as one code point.
  for (int32_t unit = 0; unit < composed.length(); unit = composed.moveIndex32(unit, 1)) {
    result += static_cast<char32_t>(composed.char32At(unit));
  }
  return result;
}

}  // namespace lk::CodePoints
