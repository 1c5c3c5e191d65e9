#pragma once

#include "Engine/UI/LayoutGroup.h"

namespace lk {

/// Children in cells of one size, row by row, in `Columns` columns or as many as fit.
class GridLayout final : public LayoutGroup {
 public:
  void SetColumns(int columns) { _columns = columns; }

  void Arrange(Axis axis) const override;
  void Describe(Fields& fields) override;

 private:
  float MeasureChildren(Axis axis) const override;
  int ChildCount() const;
  int ColumnCount() const;

  Vec2 _cellSize{96, 96};
  Vec2 _spacing;
  int _columns = 0;
};

}  // namespace lk
