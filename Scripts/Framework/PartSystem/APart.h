#pragma once

#include <memory>

#include "Scripts/Framework/PartSystem/IOrigin.h"

namespace lk {

template <class TOrigin>
class APart;

/// The holder of a plain object's parts. It shares their ownership from `Add` to `Remove`.
template <class TOrigin>
class ModelPartHolder final : public APartHolder {
 public:
  explicit ModelPartHolder(IOrigin& origin) : APartHolder(origin) {}

  void Add(const std::shared_ptr<APart<TOrigin>>& part) { AddPart(*Ref<IPart>(part), part); }
  void Remove(Ref<APart<TOrigin>> part) { RemovePart(*part); }
};

/// A part that is a plain object. `TOrigin` has to be complete only where `Origin()` is called.
template <class TOrigin>
class APart : public IPart {
 public:
  /// Empty before the part is added to an origin, and once that is gone.
  Ref<TOrigin> Origin() const { return static_cast<TOrigin*>(UntypedOrigin().Get()); }
  /// Where the siblings are found.
  ModelPartHolder<TOrigin>& OriginParts() const {
    return static_cast<ModelPartHolder<TOrigin>&>(UntypedOrigin()->Holder());
  }
};

}  // namespace lk
