#pragma once

#include <algorithm>
#include <limits>
#include <ranges>

#include "Engine/Core/Random.h"
#include "Scripts/Framework/Pools/CacheList.h"

namespace lk {

// A battle replays from its seed, so the number and order of these draws must never change.

/// From 0 to 99.
inline int RollPercent(Random& random) { return random.Next(0, 100); }

/// Draws a key for each item, in order, and sorts the items by it. Equal keys keep their order.
template <class T, class TRandom>
void OrderByDraws(std::vector<T>& items, TRandom& random) {
  auto keyed = CacheList<std::pair<int, T>>::Get();
  for (T& item : items) {
    const int key = random.Next();
    keyed.emplace(std::ranges::upper_bound(keyed, key, {}, &std::pair<int, T>::first), key, std::move(item));
  }
  for (size_t i = 0; i < items.size(); ++i) items[i] = std::move(keyed[i].second);
}

/// What `OrderByDraws` would put first; null when there are no items.
template <class T>
T* PickByDraws(const std::vector<T*>& items, Random& random) {
  T* picked = nullptr;
  int smallest = std::numeric_limits<int>::max();
  for (T* item : items) {
    if (const int key = random.Next(); key < smallest) {
      smallest = key;
      picked = item;
    }
  }
  return picked;
}

}  // namespace lk
