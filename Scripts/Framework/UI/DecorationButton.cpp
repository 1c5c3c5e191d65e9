/*
 * Turns pointer, selection and key events into submits and looks. Each event asks `SubmitsOn`
 * whether the decorator's way of submitting fits it, and `InvokeEvent` then calls the listeners. A
 * hold instead puts the button into the frame loop, where `Tick` adds time until the hold passes.
 * The look is built from the toolkit's state and the button's own flags: `ShowTint` handles the
 * toolkit's tint, `Decorate` the authored actions.
 */
#include "Scripts/Framework/UI/DecorationButton.h"

#include "Engine/Core/ScopeExit.h"
#include "Engine/Input/Input.h"
#include "Engine/Serialization/Fields.h"
#include "Engine/UI/Canvas.h"
#include "Scripts/Cores/Updatable/UpdateCore.h"
#include "Scripts/Framework/Helpers/EngineExtentions.h"

namespace lk {

bool DecorationButton::IsSubmittable() const {
  // By interactable, the value given to `SetSubmittable` has no effect.
  return _isCanSubmitLogic == CanSubmitLogic::ByInteractable ? Interactable() : _submittable;
}

void DecorationButton::SetPressedState(bool pressed) {
  _pressed = pressed;
  ShowTint();
  Decorate(pressed ? DecorationState::Pressed : _currentState);
}

void DecorationButton::OnPointerEnter(const PointerEvent& event) {
  Selectable::OnPointerEnter(event);
  // Hovering highlights a button without taking the focus from a field the player is typing in, so no key is lost.
  if (!Input::IsTyping()) Select();
}

void DecorationButton::OnPointerExit(const PointerEvent& event) {
  Selectable::OnPointerExit(event);
  if (IsSelected()) SetCurrent({});
}

void DecorationButton::OnPointerDown(const PointerEvent& /*event*/) {
  _isUnderPress = IsCanSubmit();
  ShowTint();
  if (SubmitsOn(SubmitLogic::Hold)) StartHeld();
}

void DecorationButton::OnPointerUp(const PointerEvent& /*event*/) {
  _isUnderPress = false;
  ShowTint();
  StopHeld();
}

void DecorationButton::OnPointerClick(const PointerEvent& /*event*/) {
  if (SubmitsOn(SubmitLogic::Press)) InvokeEvent();
}

void DecorationButton::OnSelect() {
  if (!IsInteractable()) return;
  Selectable::OnSelect();
  _selected = true;
  if (SubmitsOn(SubmitLogic::Select)) InvokeEvent();
}

void DecorationButton::OnDeselect() {
  Selectable::OnDeselect();
  // Cleared before `Deselect`, whose transition would otherwise choose the selected look again.
  _selected = false;
  // A disabled button is left alone, as the transition would overwrite its current state with
  // `Normal`.
  if (IsInteractable()) Deselect();
}

void DecorationButton::OnSubmit() {
  // A key has no release to wait for, so a hold that it starts runs to its end.
  if (SubmitsOn(SubmitLogic::Hold)) {
    StartHeld();
  } else if (IsCanSubmit()) {
    InvokeEvent();
  }
}

void DecorationButton::Tick(float delta) {
  // A button that is hidden or stops accepting submits in the middle of a hold loses the time
  // gathered so far.
  if (!_isHeld || !SubmitsOn(SubmitLogic::Hold) || !Canvas::IsShown(Owner())) return StopHeld();
  _decorator->IncreaseHoldingTime(delta);
  // With a hold time of 0.5 and ticks of 0.2, the third tick reaches 0.6 and submits.
  if (_decorator->IsHoldPass()) InvokeEvent();
}

void DecorationButton::Describe(Fields& fields) {
  Selectable::Describe(fields);
  fields("_decorator", _decorator);
  fields("_isCanSubmitLogic", _isCanSubmitLogic);
  fields("_submittable", _submittable);
}

void DecorationButton::OnCreated() {
  Selectable::OnCreated();
  _decorator = ValidateComponent(*this, _decorator, false);
  // Empties the progress image, whatever fill it was authored with.
  StopHeld();
}

void DecorationButton::OnDisabled() {
  StopHeld();
  ResetView();
  Selectable::OnDisabled();
}

void DecorationButton::TransitionTo(SelectionState state, bool /*isInstant*/) {
  // The cast relies on both enums having the same numbering.
  const auto given = static_cast<DecorationState>(state);
  _currentState = given;
  ShowTint();
  if (!IsInteractable()) {
    Decorate(DecorationState::Disabled);
  } else if (_pressed) {
    Decorate(DecorationState::Pressed);
  } else {
    Decorate(_selected ? DecorationState::Selected : given);
  }
  // Listeners get the toolkit's state, not the look: a selected button that is given `Normal`
  // looks selected but reports `Normal`.
  OnStateChangeEvent.Invoke(given);
}

bool DecorationButton::SubmitsOn(SubmitLogic logic) const {
  // The submit check is repeated for every event, so a refusing button fits no way of submitting.
  return IsCanSubmit() && logic == (_decorator ? _decorator->GetSubmitLogic() : SubmitLogic::Press);
}

void DecorationButton::InvokeEvent() {
  // Runs even when a listener throws. Without it a finished hold would still count as passed, and
  // the next tick would submit again.
  const ScopeExit stop([this] { StopHeld(); });
  _listeners.Invoke();
}

void DecorationButton::StartHeld() {
  _isHeld = true;
  UpdateCore::Add(this);
}

void DecorationButton::StopHeld() {
  if (_decorator) _decorator->ResetHolding();
  // The exchange makes repeated stops harmless: only the first one after a start leaves the frame
  // loop.
  if (std::exchange(_isHeld, false)) UpdateCore::Remove(this);
}

void DecorationButton::ResetView() {
  _selected = _pressed = _isUnderPress = false;
  ShowTint();
  Decorate(DecorationState::Normal);
}

// A press darkens the button without becoming its state, so neither the decorator nor the listeners hear of it.
void DecorationButton::ShowTint() {
  const bool looksPressed = (_pressed || _isUnderPress) && _currentState != DecorationState::Disabled;
  // The qualified call goes to the base version. A virtual call would come back to this class's
  // `TransitionTo`, which calls `ShowTint` again without end.
  Selectable::TransitionTo(looksPressed ? SelectionState::Pressed : static_cast<SelectionState>(_currentState), true);
}

void DecorationButton::Decorate(DecorationState state) {
  if (_decorator) _decorator->DecorateTransition(state);
}

}  // namespace lk
