/*
 * Wraps a slider so that its owner sees only whole numbers. The player's moves and Set both end in
 * OnValueChanged, which updates the label and passes on the rounded value.
 */
#include "Scripts/UI/Settings/SettingsSlider.h"

#include "Engine/Serialization/Fields.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/Slider.h"

namespace lk {

void SettingsSlider::Set(int min, int max, int current, Callback<void(int)> onChange) {
  // Changing the range may move the slider, which is not the player's doing.
  _onValueChange = nullptr;
  _slider->SetRange(static_cast<float>(min), static_cast<float>(max));
  _slider->SetValueWithoutNotify(static_cast<float>(current));
  _onValueChange = std::move(onChange);
  // The value was set without notice, so the label and the callback are served here. With a range
  // of 0 to 100, a current of 130 arrives as 100.
  OnValueChanged(_slider->Value());
}

void SettingsSlider::OnCreated() { _slider->OnValueChanged.Add(this, &SettingsSlider::OnValueChanged); }

void SettingsSlider::OnValueChanged(float value) {
  _value->SetText(std::to_string(RoundToInt(value)));
  _onValueChange(RoundToInt(value));
}

void SettingsSlider::Describe(Fields& fields) {
  fields("_slider", _slider);
  fields("_value", _value);
}

}  // namespace lk
