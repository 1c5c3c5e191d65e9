#pragma once

#include <algorithm>
#include <ranges>
#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Serialization/Fields.h"
#include "Scripts/Framework/Grids/Point2Int.h"
#include "Scripts/Framework/Pools/CacheSet.h"

namespace lk {

/// An object that is told its cell whenever a grid stores it. Nothing clears the index when it leaves.
class IGridItem : public virtual Object {
 public:
  Point2Int GridIndex() const { return _gridIndex; }
  void SetGridIndex(Point2Int value) { _gridIndex = value; }

 private:
  Point2Int _gridIndex;
};

/// The reading half of a `GridT`. `T` is a `Ref` or another pointer; a cell outside the grid reads as empty.
template <class T>
class IReadOnlyGrid {
 public:
  Point2Int Size() const { return {_width, _height}; }
  int TotalCount() const { return static_cast<int>(_grid.size()); }
  bool InBound(Point2Int point) const { return point.x >= 0 && point.x < _width && point.y >= 0 && point.y < _height; }

  T Item(int index) const { return index >= 0 && index < TotalCount() ? _grid[index] : T{}; }
  T Item(Point2Int point) const { return InBound(point) ? Item(point.x + point.y * _width) : T{}; }
  T Item(int x, int y) const { return Item(Point2Int(x, y)); }

  /// Every address, column by column from the bottom.
  auto Cells() const {
    return std::views::transform(std::views::iota(0, TotalCount()),
                                 [height = _height](int index) { return Point2Int(index / height, index % height); });
  }

  /// Row by row; an object that lies in several cells comes once for each.
  auto NotNullItems() const {
    return std::views::filter(_grid, [](const T& item) { return static_cast<bool>(item); });
  }

  CacheSet<T> UniqItems() const { return CacheSet<T>::Get(NotNullItems()); }

  /// Searches column by column; gives (-1, -1) when the grid is full.
  bool TryGetEmptySlot(Point2Int& point) const {
    for (point.x = 0; point.x < _width; ++point.x) {
      for (point.y = 0; point.y < _height; ++point.y) {
        if (!Item(point)) return true;
      }
    }
    point = {-1, -1};
    return false;
  }

 protected:
  int _width = 0;
  int _height = 0;
  std::vector<T> _grid;
};

/// A row-major grid of fixed size. It holds references; a write outside it is ignored.
template <class T>
class GridT : public IReadOnlyGrid<T> {
 public:
  /// A snapshot of the cells, which shares the objects in them.
  struct Data {
    void Describe(Fields& fields) {
      fields("_width", _width);
      fields("_height", _height);
      fields("_grid", _grid);
    }

    int _width = 0;
    int _height = 0;
    std::vector<T> _grid;
  };

  GridT() = default;
  GridT(int width, int height) {
    Load({width, height, std::vector<T>(static_cast<size_t>(std::max(width, 0)) * std::max(height, 0))});
  }
  explicit GridT(Point2Int size) : GridT(size.x, size.y) {}

  void SetItem(int index, T value) {
    if (index < 0 || index >= this->TotalCount()) return;
    if (IGridItem* item = AsGridItem(value)) item->SetGridIndex({index % this->_width, index / this->_width});
    this->_grid[index] = std::move(value);
  }
  void SetItem(Point2Int point, T value) {
    if (this->InBound(point)) SetItem(point.x + point.y * this->_width, std::move(value));
  }
  void SetItem(int x, int y, T value) { SetItem(Point2Int(x, y), std::move(value)); }

  void Clear() { std::ranges::fill(this->_grid, T{}); }

  Data Save() const { return {this->_width, this->_height, this->_grid}; }

  GridT& Load(Data data) {
    this->_width = data._width;
    this->_height = data._height;
    this->_grid = std::move(data._grid);
    return *this;
  }

 private:
  static IGridItem* AsGridItem(const T& value) {
    if constexpr (std::is_polymorphic_v<std::remove_reference_t<decltype(*value)>>) {
      if (value) return dynamic_cast<IGridItem*>(&*value);
    }
    return nullptr;
  }
};

}  // namespace lk
