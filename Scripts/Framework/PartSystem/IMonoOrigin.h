#pragma once

#include "Scripts/Framework/PartSystem/AMonoPart.h"

namespace lk {

/// Makes the component `TOrigin`, which derives from it, the origin of the `AMonoPart<TOrigin>` parts on and below its
/// object.
template <class TOrigin>
class IMonoOrigin : public IOrigin {
 public:
  MonoPartHolder<TOrigin>& Holder() const final { return _holder; }

  void Add(Ref<AMonoPart<TOrigin>> part) { _holder.Add(part); }
  void Remove(Ref<AMonoPart<TOrigin>> part) { _holder.Remove(part); }

 protected:
  /// Finds the parts and wakes them. Call it once, from `OnCreated` or `OnAwake`.
  void CreateHolder() { _holder.Collect(static_cast<TOrigin*>(this)->Owner()); }

 private:
  mutable MonoPartHolder<TOrigin> _holder{*this};
};

}  // namespace lk
