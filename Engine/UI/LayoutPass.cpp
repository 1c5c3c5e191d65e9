/*
 * Walks a tree of rectangles once for each axis, parents before children. A rectangle is settled
 * first, then its layout hands out slots, and only then are the children visited, so that they
 * settle with those slots in place.
 */
#include "Engine/UI/LayoutPass.h"

#include "Engine/UI/Canvas.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/ScrollView.h"

namespace lk {
namespace {

struct Pass {
  Axis axis;
  LayoutScope scope;

  void Visit(UIRect& rect, const Rect& parent) const {
    const UIRect::Parts& parts = rect.OwnParts();
    if (scope == LayoutScope::Shown && parts.canvas && !parts.canvas->IsComponentEnabled()) return;
    rect.Settle(axis, parent);
    const bool hasLayout = IsSwitchedOn(parts.layout);
    if (hasLayout) Arrange(*parts.layout);
    VisitChildren(rect.Owner(), rect.SettledRect(), hasLayout);
    // Only after the second pass are both axes settled, here and in all visited below.
    if (axis == Axis::Vertical) Finish(parts);
  }

  void Arrange(const LayoutGroup& layout) const {
    if (scope == LayoutScope::Rebuild) {
      // Inactive children are included, which `Arrange` itself would pass over.
      for (const auto& child : layout.Owner().Children()) {
        if (UIRect* rect = UIRect::Find(*child)) rect->LeaveSlot(axis);
      }
    }
    layout.Arrange(axis);
  }

  // By index, since a label's listeners may change the children.
  void VisitChildren(const SceneObject& object, const Rect& area, bool hasLayout) const {
    for (int i = 0; i < object.ChildCount(); ++i) {
      const SceneObject& child = object.Child(i);
      if (!child.IsActive()) continue;
      if (UIRect* rect = UIRect::Find(child)) {
        // No layout places this child now, so a slot left from an earlier one must not hold it.
        if (!hasLayout) rect->LeaveSlot(axis);
        Visit(*rect, area);
      } else {
        // An object without a rectangle passes its parent's area on, and no layout reaches through
        // it to its children.
        VisitChildren(child, area, false);
      }
    }
  }

  void Finish(const UIRect::Parts& parts) const {
    if (parts.scroll) parts.scroll->AfterLayout();
    if (scope == LayoutScope::Shown && IsSwitchedOn(parts.graphic)) parts.graphic->AfterLayout();
  }
};

}  // namespace

void LayOut(UIRect& root, LayoutScope scope) {
  const Rect parent = root.ParentArea();
  Pass{Axis::Horizontal, scope}.Visit(root, parent);
  Pass{Axis::Vertical, scope}.Visit(root, parent);
}

}  // namespace lk
