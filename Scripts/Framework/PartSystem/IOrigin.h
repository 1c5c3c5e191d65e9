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

  template <class T>
  PartRange<T> GetParts() const {
    return Holder().GetParts<T>();
  }
};

}  // namespace lk
