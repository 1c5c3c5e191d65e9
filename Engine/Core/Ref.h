#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <stdexcept>

#include "Engine/Core/Object.h"

namespace lk {

/// Thrown by using a reference that is empty or whose object is gone.
class EmptyReferenceError : public std::logic_error {
 public:
  /// `accessor` is the signature of the function that found the reference empty; it carries the type's name even
  /// where the type is incomplete.
  [[noreturn]] static void Throw(const char* accessor);

  using logic_error::logic_error;
};

/// A reference to an Object that somebody else owns. It tests false once the object is destroyed, and using an empty
/// one throws. T may be incomplete wherever the reference is only stored, copied and tested.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : _object(object), _handle(object ? object->Lifetime() : Handle()) {}
  template <class U>
    requires std::convertible_to<U*, T*>
  Ref(U& object) : Ref(static_cast<T*>(&object)) {}
  template <class U>
    requires std::convertible_to<U*, T*>
  Ref(const Ref<U>& other) : _object(other.Get()), _handle(other.Lifetime()) {}
  template <class U>
    requires std::convertible_to<U*, T*>
  Ref(const std::shared_ptr<U>& object) : Ref(static_cast<T*>(object.get())) {}

  /// The object, or null.
  T* Get() const noexcept { return _handle.IsAlive() ? _object : nullptr; }
  T* operator->() const {
    if (!_handle.IsAlive()) EmptyReferenceError::Throw(__PRETTY_FUNCTION__);
    return _object;
  }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const noexcept { return _handle.IsAlive(); }

  /// The same object seen as a U; empty when it is none.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(Get());
  }

  Handle Lifetime() const noexcept { return _handle; }

  /// All empty references are equal, those whose object is gone included.
  template <class U>
  bool operator==(const Ref<U>& other) const noexcept {
    return _handle == other.Lifetime() || (!*this && !other);
  }
  bool operator==(const T* object) const noexcept { return Get() == object; }

 private:
  T* _object = nullptr;
  Handle _handle;
};

template <std::derived_from<Object> T>
Ref(T&) -> Ref<T>;

}  // namespace lk

/// A key keeps its hash after its object is gone.
template <class T>
struct std::hash<lk::Ref<T>> {
  size_t operator()(const lk::Ref<T>& ref) const noexcept { return ref.Lifetime().Id(); }
};
