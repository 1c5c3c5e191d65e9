/*
 * Lines children up along one axis and aligns or stretches them across the other. Along the line,
 * a first walk adds up what the children want and a second one places them, with spare room shared
 * out or a shortage squeezed away in between.
 */
#include "Engine/UI/LineLayout.h"

#include "Engine/Serialization/Fields.h"

namespace lk {

void LineLayout::Arrange(Axis axis) const { axis == _axis ? ArrangeAlong() : ArrangeAcross(); }

void LineLayout::Describe(Fields& fields) {
  LayoutGroup::Describe(fields);
  fields("Spacing", _spacing);
  fields("Stretch", _stretch);
}

float LineLayout::MeasureChildren(Axis axis) const {
  float total = 0;
  float gap = 0;
  ForEachChild([&](const UIRect& child) {
    const float size = child.PreferredSize(axis);
    // The gap is 0 before the first child and the spacing after it: 10, 20 and 30 with spacing 5
    // make 70.
    total = axis == _axis ? total + std::exchange(gap, _spacing) + size : std::max(total, size);
  });
  return total;
}

void LineLayout::ArrangeAlong() const {
  // A row that is too long squeezes the children without a width, whose text then wraps or shrinks. A column has no
  // such way out, so it squeezes only those that grow.
  const auto squeezable = [this](const UIRect& child, float size) {
    const bool gives = child.Grow() > 0 || (_axis == Axis::Horizontal && !child.HasOwnSize(_axis));
    return gives ? size : 0;
  };
  // The loop takes off one spacing for each child, one more than there are gaps, so one is added
  // beforehand.
  float spare = Room(_axis) + _spacing;
  float totalGrow = 0;
  float totalSqueezable = 0;
  ForEachChild([&](const UIRect& child) {
    const float size = child.PreferredSize(_axis);
    spare -= size + _spacing;
    totalGrow += child.Grow();
    totalSqueezable += squeezable(child, size);
  });
  const float growth = spare > 0 && totalGrow > 0 ? spare / totalGrow : 0;
  // With room for 100 and no spacing, squeezable children of 90 and 60 lack 50 of 150, so each
  // loses a third and they get 60 and 40. The limit of 1 keeps sizes from going below 0.
  const float squeeze = spare < 0 && totalSqueezable > 0 ? Clamp01(-spare / totalSqueezable) : 0;
  // What growing or squeezing could not absorb is split by the alignment; if negative, the line
  // starts before the padding's edge.
  float offset = (spare - growth * totalGrow + squeeze * totalSqueezable) * Lead(_axis);
  ForEachChild([&](UIRect& child) {
    const float preferred = child.PreferredSize(_axis);
    const float size = preferred + growth * child.Grow() - squeeze * squeezable(child, preferred);
    Put(child, _axis, offset, size);
    offset += size + _spacing;
  });
}

void LineLayout::ArrangeAcross() const {
  const Axis axis = Across(_axis);
  const float room = Room(axis);
  ForEachChild([&](UIRect& child) {
    const float size = _stretch || !child.HasOwnSize(axis) ? room : child.PreferredSize(axis);
    Put(child, axis, (room - size) * Lead(axis), size);
  });
}

}  // namespace lk
