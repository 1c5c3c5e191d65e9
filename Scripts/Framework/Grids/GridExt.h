#pragma once

#include <array>
#include <ranges>

#include "Scripts/Framework/Grids/MultiGrid.h"

/// Neighbours on a hexagonal layout whose odd rows are shifted half a cell towards +x.
namespace lk::GridExt {

inline constexpr std::array<Point2Int, 6> kNeighbors{{{-1, 0}, {0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}}};
inline constexpr std::array<Point2Int, 6> kEvenNeighbors{{{-1, 0}, {-1, 1}, {0, 1}, {1, 0}, {0, -1}, {-1, -1}}};

/// The non-empty items that `read` finds in the six cells around `point`.
template <class TRead>
auto ReadAround(Point2Int point, TRead read) {
  return (point.y & 1 ? kNeighbors : kEvenNeighbors) |
         std::views::transform([point, read](Point2Int offset) { return read(point + offset); }) |
         std::views::filter([](const auto& item) { return static_cast<bool>(item); });
}

template <class T>
auto GetNeighbour(const IReadOnlyGrid<T>& grid, Point2Int point) {
  return ReadAround(point, [&grid](Point2Int cell) { return grid.Item(cell); });
}

template <class T>
auto GetNeighbour(const IReadOnlyMultiGrid& grid, Point2Int point) {
  return ReadAround(point, [&grid](Point2Int cell) { return grid.Get<T>(cell); });
}

}  // namespace lk::GridExt
