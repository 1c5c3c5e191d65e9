/*
 * Describes a rectangle by two corners and builds its overlap test on the intersection.
 */
#pragma once

#include "Engine/Core/Vec2.h"

namespace lk {

/// An upright rectangle from its bottom-left to its top-right corner.
struct Rect {
  Vec2 min;
  Vec2 max;

  static constexpr Rect FromCenter(Vec2 center, Vec2 size) { return {center - size / 2, center + size / 2}; }

  constexpr float Width() const { return max.x - min.x; }
  constexpr float Height() const { return max.y - min.y; }
  constexpr Vec2 Size() const { return max - min; }
  constexpr Vec2 Center() const { return (min + max) / 2; }
  // Negated so that a not-a-number coordinate also counts as empty.
  constexpr bool IsEmpty() const { return !(min.x < max.x && min.y < max.y); }
  // Edges belong to the rectangle, though rectangles that only share an edge do not overlap.
  constexpr bool Contains(Vec2 point) const {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
  }
  // Rectangles that lie apart give crossed corners, which IsEmpty detects: 0 to 1 and 2 to 3 give
  // 2 to 1.
  constexpr Rect Intersection(const Rect& other) const { return {Max(min, other.min), Min(max, other.max)}; }
  constexpr bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }

  bool operator==(const Rect&) const = default;
};

}  // namespace lk
