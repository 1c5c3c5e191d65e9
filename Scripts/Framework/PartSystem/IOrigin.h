#pragma once

#include "Scripts/Framework/PartSystem/APartHolder.h"

namespace lk {

/// An object made of parts, which others ask for a part by class or by interface. A class becomes one by deriving from
/// `IMonoOrigin` or `IModelOrigin`; it calls `Holder().Enable()` when it starts working and `Disable()` when it stops.
class IOrigin : public virtual Object {
 public:
  virtual APartHolder& Holder() const = 0;

  template <class T>
  Ref<T> GetPart() const {
    return Holder().GetPart<T>();
  }

  /// Looks here, then at the origin that this one is a part of, and so on up to the application's root.
  template <class T>
  Ref<T> GetPartUpwards() const {
    if (const Ref<T> part = GetPart<T>()) return part;
    const auto* self = dynamic_cast<const IPart*>(this);
    return self && self->UntypedOrigin() ? self->UntypedOrigin()->GetPartUpwards<T>() : nullptr;
  }

  template <class T>
  PartRange<T> GetParts() const {
    return Holder().GetParts<T>();
  }
};

}  // namespace lk
