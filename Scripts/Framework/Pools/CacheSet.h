#pragma once

#include <ranges>
#include <stdexcept>

#include "Engine/Core/OrderedSet.h"
#include "Scripts/Framework/Pools/CacheStorage.h"

namespace lk {

/// A set in insertion order for the length of a scope, with memory from a pool.
template <class T>
class [[nodiscard]] CacheSet : public CacheStorage<OrderedSet<T>> {
 public:
  CacheSet() = default;

  static CacheSet Get() { return {}; }

  template <std::ranges::input_range TRange>
  static CacheSet Get(TRange&& items) {
    CacheSet set;
    for (auto&& item : items) set.Add(item);
    return set;
  }

  /// Hands the set back before the end of its scope.
  void Dispose() {
    if (!this->HandBack()) throw std::logic_error("Попытко повторного возврата в пул");
  }
};

}  // namespace lk
