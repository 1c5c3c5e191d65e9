#pragma once

#include "Engine/Tweens/Tween.h"
#include "Scripts/Framework/Pools/PoolableMono.h"

namespace lk {

/// A pooled token of energy on its way to the HUD.
class FlyChip final : public PoolableMono {
 public:
  Tween FlyTo(const SceneObject& target, Callback<void()> onArrival);

  void Describe(Fields& fields) override;

 private:
  /// World units a second.
  float _velocity = 1;
};

}  // namespace lk
