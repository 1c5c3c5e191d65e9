#include "Scripts/Framework/Components/FloatingScript.h"

#include "Engine/UI/UIRect.h"

namespace lk {

void FloatingScript::Describe(Fields& fields) {
  fields("_duration", _duration);
  fields("_distance", _distance);
  fields("_distanceX", _distanceX);
  fields("_ease", _ease);
}

void FloatingScript::OnCreated() {
  _rectTransform = UIRect::Find(Owner());
  const Vec2 center = _rectTransform ? _rectTransform->AnchoredPosition() : Owner().LocalPosition();
  const Vec2 reach = Vec2{_distanceX, _distance} / 2;
  _posTimer = Vector2EaseTimer(center - reach, center + reach, _duration, EaseUtility::GetFunc(_ease));
  MoveTo(_posTimer.Value());
}

void FloatingScript::OnFrame(float delta) {
  _posTimer.Update(delta);
  MoveTo(_posTimer.Value());
  if (_posTimer.IsDone()) _posTimer.SwapValue();
}

void FloatingScript::MoveTo(Vec2 position) {
  if (_rectTransform) {
    _rectTransform->SetAnchoredPosition(position);
  } else {
    Owner().SetLocalPosition(position);
  }
}

}  // namespace lk
