#pragma once

#include "Engine/Scene/Component.h"
#include "Scripts/Framework/Timers/Timers.h"

namespace lk {

class UIRect;

/// Lets its object, in the world or in the interface, drift back and forth around the place it was created at.
class FloatingScript final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnCreated() override;
  void OnFrame(float delta) override;
  void MoveTo(Vec2 position);

  float _duration = 1;
  float _distance = 0;
  float _distanceX = 0;
  EaseVariant _ease = EaseVariant::InOutSine;

  Vector2EaseTimer _posTimer;
  Ref<UIRect> _rectTransform;
};

}  // namespace lk
