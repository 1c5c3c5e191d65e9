#pragma once

#include "Engine/Core/Vec2.h"

namespace lk {

/// A 2D transform: where the two axes and the origin end up.
struct Affine {
  Vec2 right{1, 0};
  Vec2 up{0, 1};
  Vec2 origin;

  /// Scales, then turns counter-clockwise, then moves.
  static Affine From(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float sin = std::sin(ToRadians(degrees));
    const float cos = std::cos(ToRadians(degrees));
    return {Vec2{cos, sin} * scale.x, Vec2{-sin, cos} * scale.y, position};
  }

  constexpr Vec2 Vector(Vec2 v) const { return {right.x * v.x + up.x * v.y, right.y * v.x + up.y * v.y}; }
  constexpr Vec2 Point(Vec2 p) const { return Vector(p) + origin; }

  /// A transform that flattens space has no inverse; its "inverse" sends every point to zero.
  constexpr Affine Inverse() const {
    const float determinant = Cross(right, up);
    if (determinant == 0) return {{}, {}, {}};
    Affine inverse{Vec2{up.y, -right.y} / determinant, Vec2{-up.x, right.x} / determinant, {}};
    inverse.origin = -inverse.Vector(origin);
    return inverse;
  }

  /// Applies `inner` first.
  constexpr Affine operator*(const Affine& inner) const {
    return {Vector(inner.right), Vector(inner.up), Point(inner.origin)};
  }

  bool operator==(const Affine&) const = default;
};

}  // namespace lk
