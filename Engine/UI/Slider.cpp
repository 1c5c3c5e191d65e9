/*
 * Keeps a value within its range and the fill and handle anchored to match. Pointer, keys and
 * range changes go through SetValue, which raises the event, while enabling the slider updates it
 * silently.
 */
#include "Engine/UI/Slider.h"

#include "Engine/Serialization/Fields.h"

namespace lk {
namespace {

constexpr float kKeySteps = 20;

}  // namespace

void Slider::SetValue(float value) {
  const float former = _value;
  SetValueWithoutNotify(value);
  // Compared after rounding and clamping: with whole numbers, going from 3 to 3.4 raises nothing.
  if (_value != former) OnValueChanged.Invoke(_value);
}

void Slider::SetValueWithoutNotify(float value) {
  // The limits are applied after rounding and win over it: 4.6 with a maximum of 4.6 rounds to 5
  // and ends at 4.6.
  _value = std::max(_min, std::min(_wholeNumbers ? std::nearbyint(value) : value, _max));
  const float fraction = FractionOf(_value);
  if (_fill) _fill->SetAnchors({0, 0}, {fraction, 1});
  if (_handle) _handle->SetAnchors({fraction, 0.5F}, {fraction, 0.5F});
}

void Slider::SetRange(float min, float max) {
  _min = min;
  _max = max;
  SetValue(_value);
}

Vec2 Slider::ScreenPointOf(float value) const {
  const Rect track = Track().LocalRect();
  return Track().LocalToScreen({Lerp(track.min.x, track.max.x, FractionOf(value)), track.Center().y});
}

void Slider::OnPointerDown(const PointerEvent& event) {
  Selectable::OnPointerDown(event);
  // A press moves the value at once, without waiting for a drag.
  OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
  if (event.button != PointerButton::Left || !IsInteractable()) return;
  const Rect track = Track().LocalRect();
  SetValue(Lerp(_min, _max, InverseLerp(track.min.x, track.max.x, Track().ScreenToLocal(event.position).x)));
}

void Slider::OnMove(MoveDirection direction) {
  if (direction == MoveDirection::Up || direction == MoveDirection::Down || !IsInteractable()) {
    Selectable::OnMove(direction);
    return;
  }
  const float step = (_max - _min) / kKeySteps;
  // From 0 to 5 a step is 0.25, which rounding would swallow, so whole numbers step by 1.
  SetValue(_value + (_wholeNumbers ? std::ceil(step) : step) * (direction == MoveDirection::Left ? -1.0F : 1.0F));
}

void Slider::Describe(Fields& fields) {
  Selectable::Describe(fields);
  fields("Min", _min);
  fields("Max", _max);
  fields("Value", _value);
  fields("WholeNumbers", _wholeNumbers);
  fields("Fill", _fill);
  fields("Handle", _handle);
}

void Slider::OnEnabled() {
  Selectable::OnEnabled();
  // Places fill and handle for values that Describe set directly.
  SetValueWithoutNotify(_value);
}

UIRect& Slider::Track() const { return _handle ? *_handle->ParentRect() : Rectangle(); }

}  // namespace lk
