#pragma once

#include <string>
#include <string_view>

/// What the text code decides about single code points, in one place, so that the field, the shaper, the line breaker
/// and the reading direction agree. Each takes any 32-bit value; one that is no Unicode scalar value, such as a
/// surrogate or a number past U+10FFFF, counts as the replacement character.
namespace lk::CodePoints {

/// Whether it is a Unicode scalar value: at most U+10FFFF and no surrogate.
bool IsValid(char32_t codePoint);
/// The code point itself if it is valid, else the replacement character.
char32_t Valid(char32_t codePoint);

/// U+0000 to U+001F and U+007F to U+009F.
bool IsControl(char32_t codePoint);
/// A space of any width, a no-break one and every line end included. A space at a line's end takes no room there.
bool IsSpace(char32_t codePoint);
/// Ends a line wherever it stands: a line feed, a carriage return, a vertical tab, a form feed, the next-line control,
/// a line or paragraph separator.
bool IsLineEnd(char32_t codePoint);
/// An explicit embedding, override or isolate, or the end of one (U+202A to U+202E, U+2066 to U+2069), which changes
/// how everything after it reads until it is closed.
bool IsBidiControl(char32_t codePoint);
/// A space, or a code point that has no picture of its own: a joiner, a direction mark, a variation selector, a byte
/// order mark, a Hangul filler or the blank braille pattern.
bool ShowsNothing(char32_t codePoint);
/// What the shaper leaves out of a face that lacks it, so that it needs no other face. The Hangul fillers are shown
/// nothing too, but the shaper draws them as ordinary letters.
bool IsHiddenByShaper(char32_t codePoint);

/// The text in composed form (NFC): a letter typed as its parts, such as conjoining jamo or a letter and its accent,
/// becomes the one code point that fonts have.
std::u32string Composed(std::u32string_view text);

}  // namespace lk::CodePoints
