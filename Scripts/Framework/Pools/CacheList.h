#pragma once

#include <ranges>
#include <string>
#include <vector>

#include "Engine/Core/Format.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/TypeName.h"
#include "Scripts/Framework/Pools/CacheStorage.h"

namespace lk {

/// A vector for the length of a scope, which allocates nothing once its pool is warm.
template <class T>
class [[nodiscard]] CacheList : public CacheStorage<std::vector<T>> {
 public:
  CacheList() = default;

  static CacheList Get() { return {}; }

  /// The capacity only sizes a new list; a reused one keeps what it has grown to.
  static CacheList Get(size_t capacity) {
    CacheList list;
    if (list.capacity() == 0) list.reserve(capacity);
    return list;
  }

  template <std::ranges::input_range TRange>
  static CacheList Get(TRange&& items) {
    CacheList list;
    for (auto&& item : items) list.push_back(item);
    return list;
  }

  /// Hands the list back before the end of its scope.
  void Dispose() {
    if (!this->HandBack()) Log::Error("Повторный возврат в пул кешируемого листа");
  }

  std::string ToString() const { return Format("{0} элементов {1}", this->size(), TypeName(typeid(T))); }
};

}  // namespace lk
