#pragma once

#include <utility>

namespace lk {

/// Runs a function when its scope is left, however that happens. The function must not throw.
template <class Function>
class [[nodiscard]] ScopeExit {
 public:
  explicit ScopeExit(Function function) : _function(std::move(function)) {}
  ScopeExit(const ScopeExit&) = delete;
  ScopeExit& operator=(const ScopeExit&) = delete;
  ~ScopeExit() { _function(); }

 private:
  Function _function;
};

}  // namespace lk
