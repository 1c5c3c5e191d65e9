#pragma once

#include <algorithm>
#include <list>
#include <ranges>
#include <typeindex>

#include "Engine/Core/Ref.h"
#include "Scripts/Framework/Grids/GridT.h"

namespace lk {

/// The reading half of a `MultiGrid`. Asking for an item class creates its layer, empty.
class IReadOnlyMultiGrid {
 public:
  using Layer = GridT<Ref<IGridItem>>;

  int Width() const { return _width; }
  int Height() const { return _height; }
  int TotalCount() const { return _width * _height; }

  template <class T>
  Ref<T> Get(Point2Int index) const {
    return Cast<T>(LayerOf(typeid(T)).Item(index));
  }

  template <class T>
  bool TryGet(Point2Int index, Ref<T>& item) const {
    item = Get<T>(index);
    return static_cast<bool>(item);
  }

  template <class T>
  auto GetItems() const {
    return LayerOf(typeid(T)).NotNullItems() | std::views::transform(&Cast<T>);
  }

  /// The cell of every layer, empty ones included, in the order the layers were created.
  auto GetAllIn(Point2Int index) const {
    return std::views::transform(_grids, [index](const auto& entry) { return entry.second.Item(index); });
  }

 protected:
  IReadOnlyMultiGrid(int width, int height) : _width(width), _height(height) {}

  Layer& LayerOf(std::type_index type) const {
    const auto found = std::ranges::find(_grids, type, [](const auto& entry) { return entry.first; });
    return found != _grids.end() ? found->second : _grids.emplace_back(type, Layer(_width, _height)).second;
  }

  // A list, so that a layer stays where it is while others are created.
  mutable std::list<std::pair<std::type_index, Layer>> _grids;

 private:
  template <class T>
  static Ref<T> Cast(const Ref<IGridItem>& item) {
    return dynamic_cast<T*>(item.Get());
  }

  int _width;
  int _height;
};

/// Grids of one size, one for each item class. An item is seen only under the very class it was set as.
class MultiGrid : public IReadOnlyMultiGrid {
 public:
  MultiGrid(int width, int height) : IReadOnlyMultiGrid(width, height) {}

  template <class T>
  Layer& GetOrCreate() {
    return LayerOf(typeid(T));
  }

  /// The item learns its index even when that lies outside the grid.
  template <class T>
  void Set(Point2Int index, const Ref<T>& value) {
    GetOrCreate<T>().SetItem(index, value);
    if (value) value->SetGridIndex(index);
  }

  /// Empties the item's cell unless another item has taken it.
  template <class T>
  void Remove(const Ref<T>& value) {
    if (Get<T>(value->GridIndex()) == value) GetOrCreate<T>().SetItem(value->GridIndex(), {});
  }

  void Clear() { _grids.clear(); }
};

}  // namespace lk
