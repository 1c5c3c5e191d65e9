/*
 * Holds the arithmetic that layouts share: padding, spare room and the turning of offsets into
 * slots.
 */
#include "Engine/UI/LayoutGroup.h"

#include "Engine/Serialization/Fields.h"

namespace lk {

float LayoutGroup::PreferredSize(Axis axis) const { return MeasureChildren(axis) + Along(_padding.Total(), axis); }

void LayoutGroup::Describe(Fields& fields) {
  fields("Padding", _padding);
  fields("Align", _align);
}

float LayoutGroup::Lead(Axis axis) const {
  const Vec2 point = BoxOf(_align).Middle();
  // Here y grows upwards, so a point at the top, 1, leaves a share of 0 above.
  return axis == Axis::Horizontal ? point.x : 1 - point.y;
}

float LayoutGroup::Room(Axis axis) const {
  return std::max(Along(Rectangle().SettledRect().Size() - _padding.Total(), axis), 0.0F);
}

void LayoutGroup::Put(UIRect& child, Axis axis, float offset, float size) const {
  const Rect& rect = Rectangle().SettledRect();
  const Rect area = _padding.Inside(rect);
  // Vertical offsets count down from the top: with the top at 300, offset 20 and size 50 span 230
  // to 280.
  child.TakeSlot(axis, axis == Axis::Horizontal ? area.min.x + offset : area.max.y - offset - size, size, rect);
}

}  // namespace lk
