/*
 * Holds the button and selection handling that pooled, selectable items share. The click listener
 * is added on enable and removed on disable, so an item that is reused does not answer one click
 * twice.
 */
#include "Scripts/UI/Lists/SelectedUIItem.h"

#include "Engine/UI/Image.h"
#include "Scripts/Framework/UI/DecorationButton.h"

namespace lk {

bool SelectedUIItemBase::IsSelected() const { return IsSwitchedOn(_selectionFrame); }

void SelectedUIItemBase::SetSelected(bool value) {
  // The frame is optional; without one the call has no effect and IsSelected stays false.
  if (_selectionFrame) _selectionFrame->SetComponentEnabled(value);
}

void SelectedUIItemBase::SetInteractable(bool value) { _button->SetInteractable(value); }

UIRect& SelectedUIItemBase::RTransform() const {
  // Looked up on the first call and kept from then on.
  if (!_rectTransform) _rectTransform = UIRect::Of(Owner());
  return *_rectTransform;
}

void SelectedUIItemBase::Clear() {
  SetSelected(false);
  SetInteractable(true);
}

void SelectedUIItemBase::Describe(Fields& fields) {
  fields("_button", _button);
  fields("_selectionFrame", _selectionFrame);
}

void SelectedUIItemBase::SetClickable(bool value) { _button->SetComponentEnabled(value); }

void SelectedUIItemBase::OnEnabled() {
  _button->AddListener(this, &SelectedUIItemBase::OnClick);
  OnEnableInternal();
}

void SelectedUIItemBase::OnDisabled() {
  _button->RemoveListener(this, &SelectedUIItemBase::OnClick);
  OnDisableInternal();
}

}  // namespace lk
