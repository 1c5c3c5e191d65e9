#pragma once

#include <vector>

#include "Engine/Assets/DataAsset.h"
#include "Scripts/Framework/Grids/Point2Int.h"

namespace lk {

struct PathGameLine {
  void Describe(Fields& fields);

  std::vector<bool> _isGoodPoint;
};

/// A level of the path game. Its rows are listed from the bottom up.
class PathGameLevel final : public DataAsset {
 public:
  float OpenedDelay() const { return _openedDelay; }
  /// The wrong clicks that are forgiven.
  int MissCount() const { return _missCount; }
  Point2Int StartPoint() const { return _startPoint; }
  Point2Int Size() const;
  /// False outside the grid.
  bool IsGoodPoint(Point2Int cell) const;
  /// The path cells that can be reached from the start, nearest first.
  std::vector<Point2Int> FindPath() const;

  void Describe(Fields& fields) override;

 private:
  bool Contains(Point2Int cell) const;

  float _openedDelay = 3;
  int _missCount = 3;
  Point2Int _startPoint{-1, -1};
  std::vector<PathGameLine> _path;
};

}  // namespace lk
