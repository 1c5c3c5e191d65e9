/*
 * Answers where a collider is and what it touches by treating its shape as a polygon. Subclasses
 * supply local corners in order around the shape. Bounds and Overlaps move these to the world
 * through the owner's present transform, while Contains brings the point into local space instead.
 * Enabled colliders sit in one shared list, and Live returns a view of it that enabling or
 * disabling a collider can invalidate.
 */
#include "Engine/Physics/Collider.h"

#include <array>

#include "Engine/Core/Immortal.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Serialization/Fields.h"

namespace lk {
namespace {

constexpr int kCircleCorners = 32;
constexpr int kLayerCount = 32;

std::vector<Collider*>& LiveColliders() {
  static Immortal<std::vector<Collider*>> colliders;
  return *colliders;
}

// Touching counts. The bounding boxes must meet, and the box must also reach the segment's line:
// for a segment from (0, 0) to (4, 4), a unit box centred on (3, 1) passes the first test, but its
// cross product of 8 exceeds the reach of 4.
bool SegmentTouches(Vec2 from, Vec2 to, const Rect& box) {
  const Rect shared = box.Intersection({Min(from, to), Max(from, to)});
  if (shared.Width() < 0 || shared.Height() < 0) return false;
  const Vec2 direction = to - from;
  const float reach = (std::abs(direction.x) * box.Height() + std::abs(direction.y) * box.Width()) / 2;
  return std::abs(Cross(direction, box.Center() - from)) <= reach;
}

}  // namespace

std::span<Collider* const> Collider::Live() { return LiveColliders(); }

Rect Collider::Bounds() const {
  const Vec2 first = CornerCount() > 0 ? WorldCorner(0) : Owner().ToWorld(_offset);
  Rect bounds{first, first};
  for (int i = 1; i < CornerCount(); ++i) {
    const Vec2 corner = WorldCorner(i);
    bounds = {Min(bounds.min, corner), Max(bounds.max, corner)};
  }
  return bounds;
}

bool Collider::Contains(Vec2 worldPoint) const {
  const Affine& toWorld = Owner().LocalToWorld();
  const int count = CornerCount();
  // A transform flattened to no area has no inverse, so nothing is inside it.
  if (count == 0 || Cross(toWorld.right, toWorld.up) == 0) return false;
  const Vec2 point = toWorld.Inverse().Point(worldPoint) - _offset;
  bool isInside = false;
  Vec2 from = Corner(count - 1);
  for (int i = 0; i < count; ++i) {
    const Vec2 to = Corner(i);
    const bool spansPoint = (from.y > point.y) != (to.y > point.y);
    // Flips for each edge to the right of the point; an odd number of them means inside.
    if (spansPoint && (Cross(to - from, point - from) > 0) == (to.y > from.y)) isInside = !isInside;
    from = to;
  }
  return isInside;
}

bool Collider::Overlaps(const Rect& worldBox) const {
  for (int i = 0; i < CornerCount(); ++i) {
    if (SegmentTouches(WorldCorner(i), WorldCorner((i + 1) % CornerCount()), worldBox)) return true;
  }
  // With no edge touching it, the box is wholly inside the shape or wholly outside, so one point
  // settles it.
  return Contains(worldBox.Center());
}

bool Collider::IsIn(LayerMask mask) const {
  const int layer = Owner().Layer();
  // The range is checked first because shifting by a negative or too large count is undefined.
  return layer >= 0 && layer < kLayerCount && (mask >> layer & 1U) != 0;
}

void Collider::Describe(Fields& fields) {
  fields("Offset", _offset);
  fields("Order", _order);
}

void Collider::OnEnabled() { LiveColliders().push_back(this); }
void Collider::OnDisabled() { std::erase(LiveColliders(), this); }

Vec2 Collider::WorldCorner(int index) const { return Owner().ToWorld(_offset + Corner(index)); }

void BoxCollider::Describe(Fields& fields) {
  Collider::Describe(fields);
  fields("Size", _size);
}

Vec2 BoxCollider::Corner(int index) const {
  static constexpr std::array<Vec2, 4> kCorners{{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}};
  return kCorners[static_cast<size_t>(index)] * _size / 2;
}

void CircleCollider::Describe(Fields& fields) {
  Collider::Describe(fields);
  fields("Radius", _radius);
}

int CircleCollider::CornerCount() const { return kCircleCorners; }

Vec2 CircleCollider::Corner(int index) const {
  // The unit directions are worked out once, on the first call, and scaled by the radius each
  // time.
  static const auto kDirections = [] {
    std::array<Vec2, kCircleCorners> directions;
    for (size_t i = 0; i < directions.size(); ++i) {
      const float angle = 2 * kPi * static_cast<float>(i) / kCircleCorners;
      directions[i] = {std::cos(angle), std::sin(angle)};
    }
    return directions;
  }();
  return kDirections[static_cast<size_t>(index)] * _radius;
}

void PolygonCollider::Describe(Fields& fields) {
  Collider::Describe(fields);
  fields("Points", _points);
}

}  // namespace lk
