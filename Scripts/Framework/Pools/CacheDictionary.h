#pragma once

#include <ranges>

#include "Engine/Core/OrderedMap.h"
#include "Scripts/Framework/Pools/CacheStorage.h"

namespace lk {

/// A map in insertion order for the length of a scope, with memory from a pool.
template <class TKey, class TValue>
class [[nodiscard]] CacheDictionary : public CacheStorage<OrderedMap<TKey, TValue>> {
 public:
  CacheDictionary() = default;

  static CacheDictionary Get() { return {}; }

  template <std::ranges::input_range TMap>
  static CacheDictionary Get(const TMap& source) {
    CacheDictionary map;
    for (const auto& [key, value] : source) map.Set(key, value);
    return map;
  }

  /// Throws when a key repeats.
  template <std::ranges::input_range TKeys, class TFunc>
  static CacheDictionary Get(TKeys&& source, TFunc valueFunc) {
    CacheDictionary map;
    for (const auto& key : source) map.Add(key, valueFunc(key));
    return map;
  }

  /// Hands the map back before the end of its scope.
  void Dispose() { this->HandBack(); }
};

}  // namespace lk
