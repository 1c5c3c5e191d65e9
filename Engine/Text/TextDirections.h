#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

/// Which way each part of a text reads. Both of the game's languages run left to right, so a paragraph does too, and a
/// name in Arabic or Hebrew inside it reads right to left where it was typed. Positions count code points.
namespace lk::TextDirections {

enum class Paragraph {
  LeftToRight,
  /// The way its first letter reads, as a word set apart in a line (U+2068) does: for a text that the player typed.
  AsItsFirstLetter,
};

/// The embedding level of each code point: odd ones read right to left. Leaves `levels` empty, and costs nothing more
/// than a look at each code point, when nothing in the text reads right to left. Returns the level of the (first)
/// paragraph.
uint8_t Find(std::u32string_view text, Paragraph paragraph, std::vector<uint8_t>& levels);

/// Fills `order` with the positions in `line`, from left to right as they show. Spaces that end the line read at the
/// paragraph's level, whichever way the words before them read. Without a level for each position, the order is as
/// typed.
void Reorder(std::u32string_view line, std::span<const uint8_t> levels, uint8_t paragraphLevel,
             std::vector<int>& order);

}  // namespace lk::TextDirections
