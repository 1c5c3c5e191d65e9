#pragma once

#include <memory>
#include <string>

#include "Engine/Core/Handle.h"

namespace lk {

class Fields;

/// The base of everything that can be referred to, listened with or stored by kind: scene objects, components, data
/// assets, models and the interfaces they implement. Always inherit it as `public virtual Object`.
///
/// An object is alive until it is destroyed through the scene graph or, failing that, until its destructor runs.
/// A copy is a new object: references to the original do not follow it.
class Object : public std::enable_shared_from_this<Object> {
 public:
  Object() = default;
  Object(const Object& /*other*/) noexcept : enable_shared_from_this() {}
  Object& operator=(const Object& /*other*/) noexcept { return *this; }
  virtual ~Object();

  /// Lists the stored fields. An override calls its base class's first.
  virtual void Describe(Fields& /*fields*/) {}
  /// How the log points at this object.
  virtual std::string DebugName() const;

  bool IsDestroyed() const noexcept { return _handle.WasOpened() && !_handle.IsAlive(); }
  Handle Lifetime() const {
    if (!_handle.WasOpened()) _handle = Handle::Open();
    return _handle;
  }

 protected:
  void EndLifetime() { Lifetime().Close(); }

 private:
  mutable Handle _handle;
};

/// Shares ownership of an object, to keep its memory for a call or a queued step. An object that is not shared-owned
/// is only pointed at.
template <class T>
std::shared_ptr<T> Hold(T& object) {
  return std::shared_ptr<T>(object.weak_from_this().lock(), &object);
}

}  // namespace lk
