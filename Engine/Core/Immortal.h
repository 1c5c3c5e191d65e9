#pragma once

#include <utility>

namespace lk {

/// A static whose destructor never runs, for tables that other statics use while they are torn down.
template <class T>
class Immortal {
 public:
  template <class... Args>
  explicit Immortal(Args&&... args) : _value(std::forward<Args>(args)...) {}
  Immortal(const Immortal&) = delete;
  ~Immortal() {}

  T& operator*() { return _value; }
  T* operator->() { return &_value; }

 private:
  union {
    T _value;
  };
};

}  // namespace lk
