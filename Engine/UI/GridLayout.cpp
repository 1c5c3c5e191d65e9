/*
 * Places children in equal cells by their index, one axis at a time, sharing out the spare room by
 * `Lead`. Measuring and placing use the same column count.
 */
#include "Engine/UI/GridLayout.h"

#include "Engine/Serialization/Fields.h"

namespace lk {

void GridLayout::Arrange(Axis axis) const {
  const int columns = ColumnCount();
  const float start = (Room(axis) - MeasureChildren(axis)) * Lead(axis);
  int index = 0;
  ForEachChild([&](UIRect& child) {
    const int place = axis == Axis::Horizontal ? index % columns : index / columns;
    Put(child, axis, start + static_cast<float>(place) * Along(_cellSize + _spacing, axis), Along(_cellSize, axis));
    ++index;
  });
}

void GridLayout::Describe(Fields& fields) {
  LayoutGroup::Describe(fields);
  fields("CellSize", _cellSize);
  fields("Spacing", _spacing);
  fields("Columns", _columns);
}

float GridLayout::MeasureChildren(Axis axis) const {
  const int count = ChildCount();
  if (count == 0) return 0;
  // Rows are rounded up: 7 children in 3 columns give 6 / 3 + 1 = 3.
  const int cells = axis == Axis::Horizontal ? std::min(count, ColumnCount()) : (count - 1) / ColumnCount() + 1;
  return static_cast<float>(cells) * Along(_cellSize + _spacing, axis) - Along(_spacing, axis);
}

int GridLayout::ChildCount() const {
  int count = 0;
  ForEachChild([&](const UIRect& /*child*/) { ++count; });
  return count;
}

int GridLayout::ColumnCount() const {
  constexpr float kRoundingSlack = 0.01F;
  if (_columns > 0) return _columns;
  // The last column needs no spacing, so one is added to the room: 308 with cells of 96 and
  // spacing 10 gives 318 / 106 = 3. The slack keeps rounding from losing that column.
  return std::max(FloorToInt((Room(Axis::Horizontal) + _spacing.x + kRoundingSlack) / (_cellSize.x + _spacing.x)), 1);
}

}  // namespace lk
