#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "Engine/UI/UIRect.h"
#include "Scripts/Framework/Pools/PEnumerable.h"
#include "Scripts/Framework/Pools/PoolableMono.h"

namespace lk {

/// The rows or tiles of a screen, rented from one template's pool and placed under one parent. Items that are not
/// handed back go with that parent.
template <class T>
class PoolableItemView {
 public:
  PoolableItemView() = default;
  /// `revert` puts the newest item first on the screen.
  PoolableItemView(Ref<UIRect> parent, Template<T> origin, bool revert = false)
      : _parent(parent), _origin(std::move(origin)), _revert(revert) {}

  Ref<UIRect> Parent() const { return _parent; }
  PEnumerable<Ref<T>> Items() const { return _items; }
  int Count() const { return static_cast<int>(_items.size()); }
  /// Empty outside the list.
  Ref<T> operator[](int index) const { return index >= 0 && index < Count() ? _items[index] : nullptr; }

  Ref<T> AddItem() {
    SceneObject& parent = _parent->Owner();
    const Ref<T> item = MonoPoolExtention::Get(_origin);
    item->Owner().SetParent(parent, Placement::KeepLocal);
    if (_revert) item->Owner().SetAsFirstSibling();
    return _items.emplace_back(item);
  }

  /// Without `withReturn` the caller keeps the item. One that is not in the list is left alone.
  void RemoveItem(Ref<T> item, bool withReturn = true) {
    if (std::erase(_items, item) > 0 && withReturn && item) item->Return();
  }

  void Clear() {
    while (!_items.empty()) RemoveItem(_items.front());
  }

  /// Orders the list and the screen by the items' own `<`.
  void Sort() {
    std::ranges::sort(_items, [](const Ref<T>& a, const Ref<T>& b) { return *a < *b; });
    for (int place = 0; place < Count(); ++place) {
      _items[_revert ? Count() - 1 - place : place]->Owner().SetSiblingIndex(place);
    }
  }

 private:
  Ref<UIRect> _parent;
  Template<T> _origin;
  bool _revert = false;
  std::vector<Ref<T>> _items;
};

}  // namespace lk
