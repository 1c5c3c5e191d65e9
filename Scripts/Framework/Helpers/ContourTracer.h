#pragma once

#include <vector>

#include "Engine/Core/Vec2.h"

namespace lk {

class Bitmap;
struct Pixel;

/// Turns the solid pixels of a picture into closed outlines of corner points. It keeps the paths of its last trace and
/// reuses their storage for the next.
class ContourTracer {
 public:
  /// `pivot` runs from the centre of the bottom-left pixel (0, 0) to that of the top-right one (1, 1). Stairs whose
  /// steps differ by less than `gapLength` pixels become one slope, and a point is dropped when the cosine of the turn
  /// at it is above `product`.
  void Trace(const Bitmap& texture, Vec2 pivot, float pixelsPerUnit, unsigned gapLength, float product);

  int PathCount() const { return _pathCount; }
  /// In units around the pivot, with the start pixel last. Throws for an index that no trace has used.
  std::vector<Vec2> GetPath(int index) const;
  /// Refills the caller's list and gives the number of points.
  int GetPath(int index, std::vector<Vec2>& path) const;

  static bool IsSolid(Pixel pixel);

 private:
  std::vector<std::vector<Vec2Int>> _pixelPaths;
  int _pathCount = 0;
  float _pointMultiplier = 1;
  Vec2 _pointOffset;
};

}  // namespace lk
