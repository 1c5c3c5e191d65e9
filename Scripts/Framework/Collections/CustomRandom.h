#pragma once

#include <ranges>
#include <vector>

#include "Engine/Core/Random.h"
#include "Scripts/Framework/Collections/SystemExtentions.h"

namespace lk {

/// One weighted choice of a `CustomRandom`.
template <class T>
class RandomItem {
 public:
  RandomItem(int baseWeight, T value) : _baseWeight(baseWeight), _value(std::move(value)) {}

  int BaseWeight() const { return _baseWeight; }
  const T& Value() const { return _value; }

 private:
  int _baseWeight;
  T _value;
};

/// A weighted draw that avoids long droughts: every value that is passed over grows more likely until it is picked.
template <class T>
class CustomRandom {
 public:
  CustomRandom() = default;
  explicit CustomRandom(const std::vector<RandomItem<T>>& items) {
    for (const RandomItem<T>& item : items) _items.push_back({.Item = item});
  }

  auto Items() const {
    return std::views::transform(_items, [](const CustomRandomItem& entry) { return entry.Item.Value(); });
  }

  /// One draw in [0, total weight), none without items. The empty value when all weights are 0.
  T GetRandom(Random& random) {
    if (_items.empty()) return {};
    int left = random.Next(0, Sum(_items, &CustomRandomItem::Weight));
    const int picked = IndexAt(_items, [&](const CustomRandomItem& entry) { return (left -= entry.Weight()) < 0; });
    for (CustomRandomItem& entry : _items) ++entry.Modificator;
    if (picked < 0) return {};
    _items[picked].Modificator = 1;
    return _items[picked].Item.Value();
  }

 private:
  struct CustomRandomItem {
    int Weight() const { return Modificator * Item.BaseWeight(); }

    int Modificator = 1;
    RandomItem<T> Item;
  };

  std::vector<CustomRandomItem> _items;
};

}  // namespace lk
