#pragma once

#include <span>

#include "Scripts/Framework/Pools/CacheSet.h"
#include "Scripts/GameSystems/MiniGames/Match3/GameChip.h"

namespace lk {

using CellSet = CacheSet<Point2Int>;

/// The cells that are connected with `start` through cells that pass `belongs`, nearest first.
template <class Predicate>
CellSet FindRegion(Point2Int start, std::span<const Point2Int> neighbours, Predicate belongs) {
  CellSet region;
  region.Add(start);
  for (std::ptrdiff_t next = 0; next < std::ssize(region); ++next) {
    for (const Point2Int offset : neighbours) {
      const Point2Int cell = region.begin()[next] + offset;
      if (belongs(cell)) region.Add(cell);
    }
  }
  return region;
}

/// The cells of a chip and of all the chips of its colour that are connected with it.
inline CellSet FindChipGroup(const ChipGrid& grid, const GameChip& chip, std::span<const Point2Int> neighbours) {
  return FindRegion(chip.Index(), neighbours, [&](Point2Int cell) {
    return grid.Item(cell) && grid.Item(cell)->GetChipColor() == chip.GetChipColor();
  });
}

}  // namespace lk
