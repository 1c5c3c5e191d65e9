#pragma once

#include "Engine/Core/Event.h"
#include "Engine/UI/Selectable.h"

namespace lk {

/// A horizontal slider, moved by the pointer or the left and right keys. `Fill` and `Handle` are
/// anchored along their parent, which is the track.
class Slider final : public Selectable, public IDragHandler {
 public:
  /// Raised whenever the value changes, also when a new range clamps it.
  Event<float> OnValueChanged;

  float Value() const { return _value; }
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  float Min() const { return _min; }
  float Max() const { return _max; }
  void SetRange(float min, float max);

  /// The point of the screen at which a press gives `value`.
  Vec2 ScreenPointOf(float value) const;

  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnMove(MoveDirection direction) override;
  void Describe(Fields& fields) override;

 protected:
  void OnEnabled() override;

 private:
  UIRect& Track() const;
  float FractionOf(float value) const { return InverseLerp(_min, _max, value); }

  float _min = 0;
  float _max = 1;
  float _value = 0;
  bool _wholeNumbers = false;
  Ref<UIRect> _fill;
  Ref<UIRect> _handle;
};

}  // namespace lk
