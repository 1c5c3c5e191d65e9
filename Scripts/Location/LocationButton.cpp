/*
 * Runs authored actions when a sprite button is clicked, and retires single-shot buttons. The
 * record is loaded before Enable, so a button used up on an earlier visit is spent before the
 * choice whether to listen. Both loading and clicking retire it through Spend.
 */
#include "Scripts/Location/LocationButton.h"

#include "Scripts/Cores/Game/GameCore.h"
#include "Scripts/Location/SpriteButton.h"

namespace lk {

void LocationButton::Enable() {
  if (!_isSingleShot || !_wasShot) _button->OnClickEvent.Add(this, &LocationButton::OnClick);
}

void LocationButton::Disable() { _button->OnClickEvent.Remove(this, &LocationButton::OnClick); }

void LocationButton::LoadFromData(const LocationButtonData& data) {
  _wasShot = data.WasShot;
  if (_wasShot && _isSingleShot) Spend();
}

void LocationButton::OnClick() {
  if (_hideAfterUse) _button->Owner().SetActive(false);
  if (_isSingleShot) Spend();
  // Comes last, so a save caused by an action already finds _wasShot set.
  SafeExtensions::SafeInvoke(_triggerActions, *Core(), this);
}

void LocationButton::Spend() {
  _wasShot = true;
  _button->OnClickEvent.Remove(this, &LocationButton::OnClick);
  _button->Owner().SetActive(false);
}

void LocationButton::Describe(Fields& fields) {
  ASavableObject::Describe(fields);
  fields("_button", _button);
  fields("_isSingleShot", _isSingleShot);
  fields("_hideAfterUse", _hideAfterUse);
  fields("_triggerActions", _triggerActions);
}

}  // namespace lk
