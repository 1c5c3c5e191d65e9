/*
 * Describes the grid of a path puzzle and finds the good cells that can be reached from its start.
 * Rows are picked by y and their entries by x, and the first row gives the width for all of them,
 * which is why Describe requires equal lengths.
 */
#include "Scripts/GameSystems/PathGame/PathGameLevel.h"

#include <algorithm>
#include <array>

#include "Engine/Serialization/Codecs.h"

namespace lk {

namespace {

constexpr std::array<Point2Int, 4> kNeighbours = {{{0, 1}, {0, -1}, {1, 0}, {-1, 0}}};

}  // namespace

void PathGameLine::Describe(Fields& fields) { fields("_isGoodPoint", _isGoodPoint); }

Point2Int PathGameLevel::Size() const {
  if (_path.empty()) return {};
  return {static_cast<int>(_path.front()._isGoodPoint.size()), static_cast<int>(_path.size())};
}

bool PathGameLevel::Contains(Point2Int cell) const {
  return cell.x >= 0 && cell.y >= 0 && cell.x < Size().x && cell.y < Size().y;
}

// Contains comes first, since FindPath also asks about cells beyond the edge.
bool PathGameLevel::IsGoodPoint(Point2Int cell) const { return Contains(cell) && _path[cell.y]._isGoodPoint[cell.x]; }

std::vector<Point2Int> PathGameLevel::FindPath() const {
  std::vector<Point2Int> found;
  // The cell is taken by value: push_back may move the elements of found, which would leave a
  // reference to found[next] dangling.
  const auto stepFrom = [&](Point2Int cell) {
    for (const Point2Int offset : kNeighbours) {
      if (IsGoodPoint(cell + offset) && std::ranges::count(found, cell + offset) == 0) found.push_back(cell + offset);
    }
  };
  // The start is not added up front, but a good one enters as the neighbour of a found cell: a
  // single row of three good cells, started at x = 0, gives x = 1, 2, 0.
  stepFrom(_startPoint);
  for (size_t next = 0; next < found.size(); ++next) stepFrom(found[next]);
  return found;
}

void PathGameLevel::Describe(Fields& fields) {
  fields("_openedDelay", _openedDelay);
  fields("_missCount", _missCount);
  fields("_startPoint", _startPoint);
  fields("_path", _path);
  const auto isFullRow = [this](const PathGameLine& line) { return std::ssize(line._isGoodPoint) == Size().x; };
  fields.Require(std::ranges::all_of(_path, isFullRow), "the rows of _path differ in length");
  fields.Require(Contains(_startPoint), "_startPoint lies outside the grid");
}

}  // namespace lk
