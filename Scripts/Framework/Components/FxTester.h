#pragma once

#include "Engine/Scene/SceneObject.h"
#include "Engine/Tweens/Tween.h"

namespace lk {

/// A bench for trying effects out: it flies a projectile between two points and shows the hit where it lands.
class FxTester final : public Component {
 public:
  void Launch();

  void Describe(Fields& fields) override;

 private:
  Ref<SceneObject> _projectile;
  Ref<SceneObject> _hitFx;
  Vec2 _from;
  Vec2 _to;
  Ease _ease = Ease::Linear;
  /// World units a second.
  float _velocity = 1;

  Tween _moveTween;
};

}  // namespace lk
