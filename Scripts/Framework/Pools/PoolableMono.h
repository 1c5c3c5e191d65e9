#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Scene/SceneObject.h"

namespace lk {

/// A component whose object is a reusable copy of a template. An idle copy is inactive and parked under an object that
/// survives scene loads; a copy in use belongs to whatever it was placed under.
class PoolableMono : public Component {
 public:
  /// An active copy of this object's template, or of this object when it is no copy. The caller places it.
  Ref<PoolableMono> Pop();
  /// Hands this copy back. An object that never came from a pool stays as it is.
  void Return();
  bool InPool() const { return _inPool; }

  /// Makes sure that the pool holds at least `count` idle copies.
  void WarmingUp(int count);
  /// Whether both come from, or are, the same template.
  bool EqualsOrigin(const PoolableMono& other) const;

  /// Resets what one use left behind; runs on the way into the pool.
  virtual void Clear() {}

 private:
  friend class MonoPool;

  Ref<PoolableMono> _origin;
  bool _inPool = false;
};

/// Pools a composite view by its root object.
class MonoPooledObject final : public PoolableMono {};

/// A component of a view that is pooled by a `MonoPooledObject`.
class IMonoPoolable : public virtual Object {
 public:
  virtual Ref<MonoPooledObject> PooledObject() const = 0;
};

/// Typed ways to rent a copy.
namespace MonoPoolExtention {

template <std::derived_from<PoolableMono> T>
Ref<T> Get(T& origin) {
  return origin.Pop().template As<T>();
}

template <std::derived_from<PoolableMono> T>
Ref<T> Get(const Template<T>& origin) {
  return Get(*origin);
}

template <std::derived_from<PoolableMono> T>
Ref<T> Get(const Ref<T>& origin) {
  return Get(*origin);
}

/// The T on a copy of the source's pooled root, at its natural scale.
template <class T>
Ref<T> Get(const IMonoPoolable& source) {
  SceneObject& copy = source.PooledObject()->Pop()->Owner();
  copy.SetLocalScale({1, 1});
  return copy.GetComponent<T>();
}

/// False when either is empty.
bool IsOriginsEquals(Ref<const IMonoPoolable> source, Ref<const IMonoPoolable> other);

}  // namespace MonoPoolExtention
}  // namespace lk
