#pragma once

#include "Scripts/Framework/PartSystem/APart.h"

namespace lk {

/// Makes the plain class `TOrigin`, which derives from it, an origin of `APart<TOrigin>` parts. It starts without any.
template <class TOrigin>
class IModelOrigin : public IOrigin {
 public:
  ModelPartHolder<TOrigin>& Holder() const final { return _holder; }

  void Add(const std::shared_ptr<APart<TOrigin>>& part) { _holder.Add(part); }
  void Remove(Ref<APart<TOrigin>> part) { _holder.Remove(part); }

 private:
  mutable ModelPartHolder<TOrigin> _holder{*this};
};

}  // namespace lk
