/*
 * Keeps an on/off flag and its mark in step; a submit flips it and raises the event, while
 * enabling only shows the flag again.
 */
#include "Engine/UI/Toggle.h"

#include "Engine/Serialization/Fields.h"

namespace lk {

void Toggle::SetOn(bool isOn) {
  if (isOn == _isOn) return;
  SetOnWithoutNotify(isOn);
  OnValueChanged.Invoke(isOn);
}

void Toggle::SetOnWithoutNotify(bool isOn) {
  _isOn = isOn;
  if (_mark) _mark->SetActive(isOn);
}

void Toggle::OnSubmit() { SetOn(!_isOn); }

void Toggle::Describe(Fields& fields) {
  Selectable::Describe(fields);
  fields("IsOn", _isOn);
  fields("Mark", _mark);
}

void Toggle::OnEnabled() {
  Selectable::OnEnabled();
  SetOnWithoutNotify(_isOn);
}

}  // namespace lk
