#pragma once

#include <span>

#include "Engine/Scene/Component.h"

namespace lk {

class DrawList;

/// A component that paints: a sprite, a line, a label in the world or a whole canvas. It is drawn while it is live;
/// lower sorting orders come first, and equal ones in hierarchy order.
class Drawable : public Component {
 public:
  /// Paints every live drawable. One that throws is logged and switched off.
  static void DrawAll(DrawList& list);
  /// True when `a` is painted first, and so lies under `b`. Both are live.
  static bool IsBehind(const Drawable& a, const Drawable& b);

  int SortingOrder() const { return _sortingOrder; }
  void SetSortingOrder(int order) { _sortingOrder = order; }

  void Describe(Fields& fields) override;

 protected:
  /// The list arrives set to this object's local space. Must not enable, disable or destroy anything.
  virtual void Draw(DrawList& list) = 0;

 private:
  static std::span<Ref<Drawable>> OnActiveObjects();

  int _sortingOrder = 0;
  int _hierarchyOrder = 0;
};

}  // namespace lk
