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
  /// A line ends after this code point: a line feed, a carriage return that no line feed follows, a line or paragraph
  /// separator.
  kLineEnd = 4,
};

/// One set of flags for each code point. Reuses the memory of `flags`.
void Find(std::u32string_view text, std::vector<uint8_t>& flags);

/// The number of clusters in UTF-8 text.
size_t ClusterCount(std::string_view text);
/// The position of the cluster that follows the one at `position`, or the text's length.
size_t NextCluster(std::string_view text, size_t position);
/// The start of the cluster before `position`, or 0.
size_t PreviousCluster(std::string_view text, size_t position);
/// The number of code points that the first `clusters` clusters take.
size_t LengthOfClusters(std::string_view text, size_t clusters);

}  // namespace lk::TextBoundaries
