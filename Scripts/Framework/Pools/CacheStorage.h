#pragma once

#include <utility>
#include <vector>

#include "Engine/Core/Immortal.h"

namespace lk {

/// The base of the rented collections: a `TContainer` that starts with the memory an earlier one grew, and hands
/// that memory back, emptied, when it is destroyed.
template <class TContainer>
class CacheStorage : public TContainer {
 public:
  CacheStorage(CacheStorage&& other) noexcept
      : TContainer(static_cast<TContainer&&>(other)), _inPool(std::exchange(other._inPool, true)) {}
  CacheStorage& operator=(CacheStorage&& other) noexcept {
    std::swap(static_cast<TContainer&>(*this), static_cast<TContainer&>(other));
    std::swap(_inPool, other._inPool);
    return *this;
  }
  ~CacheStorage() { HandBack(); }

 protected:
  CacheStorage() : TContainer(Rent()) {}

  /// False when the memory had been handed back already.
  bool HandBack() {
    if (std::exchange(_inPool, true)) return false;
    this->clear();
    Idle().push_back(static_cast<TContainer&&>(*this));
    return true;
  }

 private:
  static std::vector<TContainer>& Idle() {
    static Immortal<std::vector<TContainer>> pool;
    return *pool;
  }

  static TContainer Rent() {
    if (Idle().empty()) return {};
    TContainer container = std::move(Idle().back());
    Idle().pop_back();
    return container;
  }

  bool _inPool = false;
};

}  // namespace lk
