#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "Engine/Core/Ref.h"

namespace lk {

template <class Signature>
class Callback;

/// A stored callable that may clear or replace the field holding it while it runs. Calling an empty one does nothing
/// and gives the default value. Copies are cheap and share the callable.
template <class Result, class... Args>
class Callback<Result(Args...)> {
 public:
  Callback() = default;
  Callback(std::nullptr_t) {}
  template <class Function>
    requires(!std::same_as<Function, Callback> && std::is_invocable_r_v<Result, Function&, Args...>)
  Callback(Function function) : _function(std::make_shared<std::function<Result(Args...)>>(std::move(function))) {}

  Result operator()(Args... args) const {
    const auto function = _function;
    if (!function) return Result();
    return (*function)(std::forward<Args>(args)...);
  }

  explicit operator bool() const noexcept { return _function != nullptr; }

 private:
  std::shared_ptr<std::function<Result(Args...)>> _function;
};

/// A callback to a method. It does nothing once the object is destroyed, and holds the object while it runs.
template <class T, class Base, class Result, class... Args>
Callback<Result(Args...)> Bind(T* object, Result (Base::*method)(Args...)) {
  return [target = Ref<T>(object), method](Args... args) -> Result {
    if (!target) return Result();
    return (Hold(*target).get()->*method)(std::forward<Args>(args)...);
  };
}

template <class T, class Base, class Result, class... Args>
Callback<Result(Args...)> Bind(T* object, Result (Base::*method)(Args...) const) {
  return [target = Ref<T>(object), method](Args... args) -> Result {
    if (!target) return Result();
    return (Hold(*target).get()->*method)(std::forward<Args>(args)...);
  };
}

/// Guards a lambda that captures `owner`: it is skipped once the owner is destroyed.
template <class Function>
auto Bind(const Object* owner, Function function)
  requires(!std::is_member_function_pointer_v<Function>)
{
  return [lifetime = owner->Lifetime(), function = std::move(function)]<class... Args>(Args&&... args) mutable
    requires std::invocable<Function&, Args...>
  {
    if (lifetime.IsAlive()) function(std::forward<Args>(args)...);
  };
}

}  // namespace lk
