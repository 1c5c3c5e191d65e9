#pragma once

#include <utility>

#include "Engine/Core/Event.h"

namespace lk {

/// A value that tells its listeners of every write, also of one that changes nothing.
template <class T>
class ObservableValue {
 public:
  const T& Value() const { return _value; }
  operator T() const { return _value; }

  void SetValue(T value) {
    _value = value;
    OnValueChange.Invoke(std::move(value));
  }

  Event<T> OnValueChange;

 private:
  T _value{};
};

/// An observable number that is changed in place.
class ObservableInt : public ObservableValue<int> {
 public:
  explicit ObservableInt(int baseValue = 0) { SetValue(baseValue); }

  ObservableInt& operator+=(int change) {
    SetValue(Value() + change);
    return *this;
  }
  ObservableInt& operator-=(int change) { return *this += -change; }
};

}  // namespace lk
