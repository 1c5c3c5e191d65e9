#pragma once

#include "Engine/UI/UIComponent.h"

namespace lk {

/// Places and sizes the active child rectangles of its object. Widths are settled first, then
/// heights, which may depend on them.
class LayoutGroup : public UIComponent {
 public:
  const Insets& Padding() const { return _padding; }
  void SetPadding(const Insets& padding) { _padding = padding; }

  /// The size that the children and the padding need.
  float PreferredSize(Axis axis) const;
  /// Gives each child its span along `axis`, once the group's own rectangle has settled.
  virtual void Arrange(Axis axis) const = 0;

  void Describe(Fields& fields) override;

 protected:
  virtual float MeasureChildren(Axis axis) const = 0;

  /// The share of spare room that goes before the children: left of them, or above.
  float Lead(Axis axis) const;
  /// The room inside the padding.
  float Room(Axis axis) const;
  /// Gives a child the span that begins `offset` from the padding's left or top edge.
  void Put(UIRect& child, Axis axis, float offset, float size) const;

  template <class Visit>
  void ForEachChild(Visit visit) const {
    for (const auto& child : Owner().Children()) {
      UIRect* rect = child->IsActive() ? UIRect::Find(*child) : nullptr;
      if (rect && !rect->IgnoresLayout()) visit(*rect);
    }
  }

 private:
  Insets _padding;
  Anchor _align = Anchor::TopLeft;
};

}  // namespace lk
