#pragma once

#include <concepts>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "Engine/Core/Immortal.h"
#include "Engine/Core/Object.h"

namespace lk {

/// A plain object that is rented from `Pool` and used again. The pool owns it for the life of the process.
class IPoolable : public virtual Object {
 public:
  bool InPool() const { return _inPool; }
  void SetInPool(bool value) { _inPool = value; }

  /// Forgets what the last renter left behind; runs on the way into the pool.
  virtual void Clean() = 0;

 private:
  bool _inPool = false;
};

/// The objects of one `Pool`, whatever their class. The one returned last is rented first.
class PoolStack {
 public:
  /// An idle object, or null when all are rented.
  IPoolable* Pop();
  void Push(IPoolable& item);
  IPoolable* Adopt(std::shared_ptr<IPoolable> item);

 private:
  std::vector<std::shared_ptr<IPoolable>> _owned;
  std::vector<IPoolable*> _stack;
};

template <class T>
class Pool;

/// The use of one pooled object, which goes back to its pool when this handle is destroyed.
template <class T>
class [[nodiscard]] Rented {
 public:
  Rented() = default;
  Rented(Rented&& other) noexcept
      : _item(std::exchange(other._item, nullptr)), _entry(other._entry), _home(other._home) {}
  /// A handle on a base class still returns the object to the pool of its own class.
  template <std::derived_from<T> TDerived>
  Rented(Rented<TDerived>&& other) noexcept
      : _item(std::exchange(other._item, nullptr)), _entry(other._entry), _home(other._home) {}
  Rented& operator=(Rented other) noexcept {
    std::swap(_item, other._item);
    std::swap(_entry, other._entry);
    std::swap(_home, other._home);
    return *this;
  }
  ~Rented() { Dispose(); }

  explicit operator bool() const { return _item != nullptr; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!_item) throw std::logic_error("The rented object has been handed back");
    return *_item;
  }

  /// Hands the object back before the end of the scope.
  void Dispose() {
    if (std::exchange(_item, nullptr)) _home->Push(*_entry);
  }

  /// Gives up the handle; the caller now owes the pool a `Pool<T>::Return`.
  T& Release() {
    T& item = **this;
    _item = nullptr;
    return item;
  }

 private:
  template <class>
  friend class Rented;
  friend class Pool<T>;

  Rented(IPoolable& entry, PoolStack& home) : _item(static_cast<T*>(&entry)), _entry(&entry), _home(&home) {}

  T* _item = nullptr;
  IPoolable* _entry = nullptr;
  PoolStack* _home = nullptr;
};

/// The reusable objects of one `IPoolable` class. It never shrinks and never runs dry.
template <class T>
class Pool {
 public:
  static Rented<T> Get() {
    IPoolable* item = Stack().Pop();
    return {item ? *item : *Stack().Adopt(std::make_shared<T>()), Stack()};
  }

  /// Takes back an object whose handle was released. A second return is logged and ignored.
  static void Return(T& item) { Stack().Push(item); }

 private:
  static PoolStack& Stack() {
    static Immortal<PoolStack> stack;
    return *stack;
  }
};

}  // namespace lk
