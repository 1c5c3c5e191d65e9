/*
 * Applies the list of look changes that belongs to a button's state, and measures how long the
 * button has been held. `DecorationButton` drives both: it adds time on each tick of a hold, asks
 * whether the hold has passed, and resets the time when the hold stops.
 */
#include "Scripts/Framework/UI/ButtonDecorator.h"

#include <stdexcept>

#include "Engine/UI/Image.h"

namespace lk {

void ButtonDecorator::IncreaseHoldingTime(float delta) {
  _holdTimePassed += delta;
  // With the default hold time of 0.5, a hold of 0.2 fills the image to 0.4.
  if (_holdProgress) _holdProgress->SetFillAmount(InverseLerp(0, _holdTime, _holdTimePassed));
}

void ButtonDecorator::ResetHolding() {
  _holdTimePassed = 0;
  if (_holdProgress) _holdProgress->SetFillAmount(0);
}

void ButtonDecorator::DecorateTransition(DecorationState state) {
  switch (state) {
    case DecorationState::Normal:
      return ApplyState(_default);
    case DecorationState::Highlighted:
    case DecorationState::Selected:
      return ApplyState(_selected);
    case DecorationState::Pressed:
      return ApplyState(_pressed);
    case DecorationState::Disabled:
      return ApplyState(_disabled);
  }
  // Reached only by a value outside the enum, since each enumerator returns above.
  throw std::out_of_range("state");
}

void ButtonDecorator::ApplyState(const Actions& actions) {
  for (const auto& action : actions) {
    if (action) action->Apply();
  }
}

void ButtonDecorator::Describe(Fields& fields) {
  fields("_default", _default);
  fields("_selected", _selected);
  fields("_pressed", _pressed);
  fields("_disabled", _disabled);
  fields("_submitLogic", _submitLogic);
  fields("_holdTime", _holdTime);
  fields("_holdProgress", _holdProgress);
  fields.Require(!EnumName(_submitLogic).empty(), "_submitLogic is out of range");
}

}  // namespace lk
