/*
 * Keeps distinct items in a vector and finds them by comparing one after another, so T needs only
 * ==.
 */
#pragma once

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

namespace lk {

/// A set that keeps insertion order; the counterpart of OrderedMap.
template <class T>
class OrderedSet {
 public:
  using value_type = T;

  OrderedSet() = default;
  OrderedSet(std::initializer_list<T> items) {
    for (const T& item : items) Add(item);
  }

  template <class K = T>
  bool Contains(const K& item) const {
    return std::find(_items.begin(), _items.end(), item) != _items.end();
  }
  /// Tells whether the item was new.
  bool Add(T item) {
    // A repeated item keeps its first place: {3, 1, 3} becomes 3, 1.
    if (Contains(item)) return false;
    _items.push_back(std::move(item));
    return true;
  }
  template <class K = T>
  bool Remove(const K& item) {
    return std::erase(_items, item) > 0;
  }
  template <class Predicate>
  size_t RemoveIf(Predicate predicate) {
    return std::erase_if(_items, predicate);
  }

  void clear() { _items.clear(); }
  size_t size() const { return _items.size(); }
  bool empty() const { return _items.empty(); }
  // Iteration is read-only, because changing an item in place could make it equal to another.
  auto begin() const { return _items.begin(); }
  auto end() const { return _items.end(); }

  // Order counts: {1, 2} and {2, 1} are not equal.
  bool operator==(const OrderedSet&) const = default;

 private:
  std::vector<T> _items;
};

}  // namespace lk
