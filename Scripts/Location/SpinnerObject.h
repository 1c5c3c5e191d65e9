#pragma once

#include "Engine/Core/Vec2.h"
#include "Engine/Scene/Component.h"
#include "Engine/Tweens/Tween.h"

namespace lk {

/// Turns its object round and round, and stops only on a whole turn.
class SpinnerObject final : public Component {
 public:
  /// Around `Forward` the object turns like a wheel; around the other two, like a coin seen from the side.
  enum class SpinAxis { Right, Up, Forward };

  void StartRotate();
  void StopRotate();

  void Describe(Fields& fields) override;

 private:
  void OnCreated() override;
  void ShowTurn(float degrees);

  /// Degrees a second, counter-clockwise.
  float _rotationSpeed = 30;
  SpinAxis _rotationAxis = SpinAxis::Up;
  bool _startOnAwake = false;
  float _baseRotation = 0;
  Vec2 _baseScale;
  Tween _rotatingTween;
};

}  // namespace lk
