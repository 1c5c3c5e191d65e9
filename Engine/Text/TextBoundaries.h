#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

/// Where a text may be cut. A cluster is what the player takes for one character: a flag, a family joined by
/// zero-width joiners, a letter with its marks or a Thai syllable's parts. Positions count code points.
namespace lk::TextBoundaries {

enum Flags : uint8_t {
  /// A cluster starts with this code point.
  kClusterStart = 1,
  /// A line may end after this code point.
  kBreakAfter = 2,
  /// A line ends after this code point: a line end (CodePoints::IsLineEnd), save a carriage return that a line feed
  /// follows.
  kLineEnd = 4,
};

/// The most code points of one cluster that are kept and shown. No language writes a letter with more than a few marks,
/// and the shaper's time for a longer cluster, which only a damaged or hostile text has, grows with its square.
inline constexpr std::size_t kLongestCluster = 12;

/// One set of flags for each code point. Reuses the memory of `flags`.
void Find(std::u32string_view text, std::vector<uint8_t>& flags);

/// The position where each cluster starts, in order, and then the text's length.
std::vector<size_t> ClusterStarts(std::u32string_view text);

}  // namespace lk::TextBoundaries
