/*
 * Turns an object with an endless tween, drawn from the rotation and scale noted at creation. A
 * stop is only a request: it takes effect when the current turn ends, and a start before then
 * cancels it.
 */
#include "Scripts/Location/SpinnerObject.h"

#include <cmath>
#include <numbers>

#include "Engine/Scene/SceneObject.h"
#include "Engine/Serialization/Fields.h"
#include "Engine/Tweens/Ease.h"
#include "Engine/Tweens/Tweens.h"

namespace lk {

void SpinnerObject::OnCreated() {
  _baseRotation = Owner().LocalRotation();
  _baseScale = Owner().LocalScale();
  if (_startOnAwake) StartRotate();
}

void SpinnerObject::StartRotate() {
  if (!_rotatingTween.IsActive() && _rotationSpeed != 0) {
    // Turn and speed share a sign, which keeps the duration positive: at -90 it is -360 / -90 = 4
    // seconds.
    const float turn = std::copysign(360.0F, _rotationSpeed);
    _rotatingTween =
        Tweens::Value(this, 0.0F, turn, turn / _rotationSpeed, [this](float degrees) { ShowTurn(degrees); });
    _rotatingTween.SetEase(Ease::Linear).SetLoops(Tween::kForever);
  }
  // Takes back a stop that has not come about yet.
  _rotatingTween.OnLoopEnd({});
}

void SpinnerObject::StopRotate() {
  _rotatingTween.OnLoopEnd([this] {
    ShowTurn(0);
    _rotatingTween.Kill();
  });
}

void SpinnerObject::ShowTurn(float degrees) {
  if (_rotationAxis == SpinAxis::Forward) return Owner().SetLocalRotation(_baseRotation + degrees);
  // Imitates depth by scaling with the cosine: flat at 90 degrees, mirrored at 180. Starting from
  // _baseScale each time keeps the factors from piling up.
  Vec2 scale = _baseScale;
  (_rotationAxis == SpinAxis::Up ? scale.x : scale.y) *= std::cos(degrees * std::numbers::pi_v<float> / 180);
  Owner().SetLocalScale(scale);
}

void SpinnerObject::Describe(Fields& fields) {
  fields("_rotationSpeed", _rotationSpeed);
  fields("_rotationAxis", _rotationAxis);
  fields("_startOnAwake", _startOnAwake);
}

}  // namespace lk
