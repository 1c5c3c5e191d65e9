#pragma once

#include <algorithm>
#include <ranges>
#include <vector>

#include "Engine/Serialization/Fields.h"

namespace lk {

/// A list that is stored as a record of its own, so that it can be the root of a file.
template <class T>
class SerializableList {
 public:
  SerializableList() = default;
  explicit SerializableList(size_t capacity) { _list.reserve(capacity); }
  explicit SerializableList(const std::ranges::input_range auto& items) { AddRange(items); }

  const std::vector<T>& Items() const { return _list; }

  void Add(T item) { _list.push_back(std::move(item)); }
  void AddRange(const std::ranges::input_range auto& items) { std::ranges::copy(items, std::back_inserter(_list)); }
  /// Removes the first equal item.
  void Remove(const T& item) {
    if (const auto found = std::ranges::find(_list, item); found != _list.end()) _list.erase(found);
  }

  void Describe(Fields& fields) { fields("_list", _list); }

 private:
  std::vector<T> _list;
};

}  // namespace lk
