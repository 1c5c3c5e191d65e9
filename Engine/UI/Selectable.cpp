/*
 * Holds the one current selection and works out each control's state from its flags, that
 * selection and the canvas groups around it. Pointer and selection events change these and then
 * call RefreshState, which makes a transition only when the result differs. _state is the last
 * state worked out, while _shownState is set by the base TransitionTo and decides the tint.
 */
#include "Engine/UI/Selectable.h"

#include "Engine/Serialization/Fields.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/KeyboardNavigation.h"

namespace lk {
namespace {

constexpr Color kPressedTint{0.72F, 0.72F, 0.76F, 1};
constexpr Color kDisabledTint{0.8F, 0.8F, 0.85F, 0.45F};

Ref<Selectable> current;

}  // namespace

Ref<Selectable> Selectable::Current() { return current; }

void Selectable::SetCurrent(Ref<Selectable> selectable) {
  if (selectable == current) return;
  if (const Ref<Selectable> former = std::exchange(current, selectable)) former->OnDeselect();
  // OnDeselect may have moved the selection again, so OnSelect goes out only if this control still
  // holds it.
  if (selectable && selectable == current) selectable->OnSelect();
}

void Selectable::Select() { SetCurrent(this); }

bool Selectable::IsSelected() const { return current == this; }

void Selectable::SetInteractable(bool interactable) {
  // Set before the selection is dropped, so that the refresh in OnDeselect already finds the
  // control disabled.
  _interactable = interactable;
  if (!interactable && IsSelected()) SetCurrent({});
  if (!IsDestroyed()) RefreshState();
}

bool Selectable::IsInteractable() const {
  // Starts at the control's own rectangle; one switched-on group that is not interactable is
  // enough to disable it.
  for (const UIRect* rect = &Rectangle(); rect && _interactable; rect = rect->ParentRect()) {
    const Ref<CanvasGroup>& group = rect->OwnParts().group;
    if (IsSwitchedOn(group) && !group->IsInteractable()) return false;
  }
  return _interactable;
}

SelectionState Selectable::State() const {
  // The order is the precedence: a press also selects, yet shows as Pressed.
  if (!IsInteractable()) return SelectionState::Disabled;
  if (_isPressed) return SelectionState::Pressed;
  if (IsSelected()) return SelectionState::Selected;
  return _isHovered ? SelectionState::Highlighted : SelectionState::Normal;
}

void Selectable::RefreshState() {
  // A control that is not live catches up in OnEnabled.
  if (!IsLive()) return;
  const SelectionState state = State();
  if (std::exchange(_state, state) != state) TransitionTo(state, false);
}

Color Selectable::Tint() const {
  if (_tints && _shownState == SelectionState::Pressed) return kPressedTint;
  return _tints && _shownState == SelectionState::Disabled ? kDisabledTint : Palette::kWhite;
}

void Selectable::OnPointerEnter(const PointerEvent& /*event*/) {
  _isHovered = true;
  RefreshState();
}

void Selectable::OnPointerExit(const PointerEvent& /*event*/) {
  _isHovered = false;
  RefreshState();
}

void Selectable::OnPointerDown(const PointerEvent& event) {
  if (event.button != PointerButton::Left || !IsInteractable()) return;
  // Set before Select, so that OnSelect refreshes straight to Pressed without passing through
  // Selected.
  _isPressed = true;
  Select();
  RefreshState();
}

void Selectable::OnPointerUp(const PointerEvent& event) {
  // Cleared even when the control was disabled during the press, or it would come back pressed.
  if (event.button == PointerButton::Left) _isPressed = false;
  RefreshState();
}

void Selectable::OnPointerClick(const PointerEvent& event) {
  if (event.button == PointerButton::Left && IsInteractable()) OnSubmit();
}

void Selectable::OnSelect() { RefreshState(); }
void Selectable::OnDeselect() { RefreshState(); }
void Selectable::OnMove(MoveDirection direction) { KeyboardNavigation::Move(*this, direction); }

void Selectable::Describe(Fields& fields) {
  fields("Interactable", _interactable);
  fields("Navigation", _navigation.mode);
  fields("FirstFocus", _isFirstFocus);
  fields("Tints", _tints);
  fields("Highlight", _highlight);
}

void Selectable::OnEnabled() {
  _state = State();
  TransitionTo(_state, true);
}

void Selectable::OnDisabled() {
  // Send passes over components that are not live, so no exit or release would clear these later.
  _isHovered = _isPressed = false;
  if (IsSelected()) SetCurrent({});
}

void Selectable::TransitionTo(SelectionState state, bool /*isInstant*/) {
  _shownState = state;
  if (_highlight) _highlight->SetActive(state != SelectionState::Normal && state != SelectionState::Disabled);
}

}  // namespace lk
