#pragma once

#include <span>
#include <vector>

#include "Engine/Core/Rect.h"
#include "Engine/Physics/LayerMask.h"
#include "Engine/Scene/Component.h"

namespace lk {

/// A shape in the world that queries and the pointer can find while it is live. It always stands where its object
/// stands now, so nothing has to be synchronised before a query. Its layer is its object's.
class Collider : public Component {
 public:
  static std::span<Collider* const> Live();

  /// The upright box around the shape in the world.
  Rect Bounds() const;
  bool Contains(Vec2 worldPoint) const;
  bool Overlaps(const Rect& worldBox) const;
  bool IsIn(LayerMask mask) const;

  Vec2 Offset() const { return _offset; }
  void SetOffset(Vec2 offset) { _offset = offset; }
  /// Of the colliders under the pointer, the one with the highest order is hit; of equals, the smallest.
  int Order() const { return _order; }
  void SetOrder(int order) { _order = order; }

  void Describe(Fields& fields) override;

 protected:
  /// The shape as a polygon around the offset.
  virtual int CornerCount() const = 0;
  virtual Vec2 Corner(int index) const = 0;

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  Vec2 WorldCorner(int index) const;

  Vec2 _offset;
  int _order = 0;
};

class BoxCollider final : public Collider {
 public:
  Vec2 Size() const { return _size; }
  void SetSize(Vec2 size) { _size = size; }

  void Describe(Fields& fields) override;

 private:
  int CornerCount() const override { return 4; }
  Vec2 Corner(int index) const override;

  Vec2 _size{1, 1};
};

/// Round to within half a percent of its radius.
class CircleCollider final : public Collider {
 public:
  void Describe(Fields& fields) override;

 private:
  int CornerCount() const override;
  Vec2 Corner(int index) const override;

  float _radius = 0.5F;
};

/// Any simple polygon, convex or not.
class PolygonCollider final : public Collider {
 public:
  void Describe(Fields& fields) override;

 private:
  int CornerCount() const override { return static_cast<int>(_points.size()); }
  Vec2 Corner(int index) const override { return _points[static_cast<size_t>(index)]; }

  std::vector<Vec2> _points;
};

}  // namespace lk
