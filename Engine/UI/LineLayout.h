#pragma once

#include "Engine/UI/LayoutGroup.h"

namespace lk {

/// Children in one line. A child without a size of its own is as long as its content and as
/// broad as the line; spare length goes to the children that `Grow`.
class LineLayout : public LayoutGroup {
 public:
  float Spacing() const { return _spacing; }
  void SetSpacing(float spacing) { _spacing = spacing; }

  void Arrange(Axis axis) const override;
  void Describe(Fields& fields) override;

 protected:
  explicit LineLayout(Axis axis) : _axis(axis) {}

 private:
  float MeasureChildren(Axis axis) const override;
  void ArrangeAlong() const;
  void ArrangeAcross() const;

  Axis _axis;
  float _spacing = 0;
  bool _stretch = false;
};

class HorizontalLayout final : public LineLayout {
 public:
  HorizontalLayout() : LineLayout(Axis::Horizontal) {}
};

class VerticalLayout final : public LineLayout {
 public:
  VerticalLayout() : LineLayout(Axis::Vertical) {}
};

}  // namespace lk
