#pragma once

#include "Scripts/Framework/PartSystem/MonoPartBase.h"

namespace lk {

template <class TOrigin>
class AMonoPart;

/// The holder of a scene object's parts. Adding or removing a part takes the active parts on and below its object
/// along.
template <class TOrigin>
class MonoPartHolder final : public MonoPartHolderBase {
 public:
  explicit MonoPartHolder(IOrigin& origin) : MonoPartHolderBase(origin, PartQuery::OriginTag<TOrigin>()) {}

  void Add(Ref<AMonoPart<TOrigin>> part) { AddWithNested(*part); }
  void Remove(Ref<AMonoPart<TOrigin>> part) { RemoveWithNested(*part); }
  /// First moves the part's object under the origin's, keeping its local placement.
  void AddWithChangeParent(Ref<AMonoPart<TOrigin>> part) { AdoptAndAdd(*part); }

 private:
  bool Accepts(const MonoPartBase& part) const override { return dynamic_cast<const AMonoPart<TOrigin>*>(&part); }
};

/// A part that is a scene component. `TOrigin` has to be complete only where `Origin()` is called.
template <class TOrigin>
class AMonoPart : public MonoPartBase {
 public:
  using OriginClass = TOrigin;

  /// Empty before the part is woken, and once the origin is gone.
  Ref<TOrigin> Origin() const { return static_cast<TOrigin*>(UntypedOrigin().Get()); }
  /// Where the siblings are found.
  MonoPartHolder<TOrigin>& OriginParts() const {
    return static_cast<MonoPartHolder<TOrigin>&>(UntypedOrigin()->Holder());
  }
};

}  // namespace lk
