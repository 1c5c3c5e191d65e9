#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "Engine/Core/Ref.h"

namespace lk {

/// A list of listeners, each identified by its object and method.
///
/// Invoke walks a snapshot, so a listener may add and remove listeners or destroy the event's owner. A listener whose
/// object has been destroyed is skipped, and a method is never listed twice.
template <class... Args>
class Event {
 public:
  template <class T, class Method>
    requires std::is_member_function_pointer_v<Method>
  void Add(T* object, Method method) {
    const MethodKey key = KeyOf(method);
    if (_listeners && std::ranges::any_of(*_listeners, Matching(object, key))) return;
    Append({object, key, [object, method](Args... args) { (object->*method)(args...); }});
  }

  /// Adds a lambda that listens until RemoveAll(owner) or the owner's destruction.
  void Add(const Object* owner, std::function<void(Args...)> function) { Append({owner, {}, std::move(function)}); }

  template <class Method>
  void Remove(const Object* object, Method method) {
    RemoveIf(Matching(object, KeyOf(method)));
  }

  void RemoveAll(const Object* owner) {
    RemoveIf([owner](const Listener& listener) { return listener.owner == owner; });
  }

  void Clear() { _listeners.reset(); }
  bool IsEmpty() const { return !_listeners || _listeners->empty(); }

  void Invoke(Args... args) const {
    const auto snapshot = _listeners;
    if (!snapshot) return;
    for (const Listener& listener : *snapshot) {
      if (!listener.owner) continue;
      const auto held = Hold(*listener.owner);
      listener.function(args...);
    }
  }

 private:
  using MethodKey = std::array<char, sizeof(void (Object::*)())>;

  struct Listener {
    Ref<const Object> owner;
    MethodKey method;
    std::function<void(Args...)> function;
  };
  using Listeners = std::vector<Listener>;

  template <class Method>
  static MethodKey KeyOf(Method method) {
    static_assert(sizeof(Method) == sizeof(MethodKey));
    MethodKey key;
    std::memcpy(key.data(), &method, key.size());
    return key;
  }

  static auto Matching(const Object* owner, MethodKey method) {
    return [=](const Listener& listener) { return listener.owner == owner && listener.method == method; };
  }

  /// The list to change: a copy while a walk holds the current one.
  Listeners& Editable() {
    if (!_listeners) _listeners = std::make_shared<Listeners>();
    if (_listeners.use_count() > 1) _listeners = std::make_shared<Listeners>(*_listeners);
    return *_listeners;
  }

  void Append(Listener listener) {
    RemoveIf([](const Listener& other) { return !other.owner; });
    Editable().push_back(std::move(listener));
  }

  template <class Predicate>
  void RemoveIf(Predicate predicate) {
    if (_listeners) std::erase_if(Editable(), predicate);
  }

  std::shared_ptr<Listeners> _listeners;
};

}  // namespace lk
