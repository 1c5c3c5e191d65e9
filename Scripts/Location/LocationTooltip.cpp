/*
 * Claims a tooltip while the pointer is over a button and releases it on leaving or disabling;
 * with an empty text it never subscribes.
 */
#include "Scripts/Location/LocationTooltip.h"

#include "Engine/Scene/SceneObject.h"
#include "Scripts/Location/SpriteButton.h"
#include "Scripts/UI/HUD/LabelTooltip.h"

namespace lk {

void LocationTooltip::Enable() {
  if (_tooltipText.empty()) return;
  _button->OnEnterEvent.Add(this, &LocationTooltip::OnEnter);
  _button->OnExitEvent.Add(this, &LocationTooltip::OnExit);
}

void LocationTooltip::Disable() {
  if (_tooltipText.empty()) return;
  _button->OnEnterEvent.RemoveAll(this);
  _button->OnExitEvent.RemoveAll(this);
  // With the handlers gone, a pointer still over the button could no longer release the claim.
  OnExit();
}

void LocationTooltip::OnEnter() {
  if (_tooltipParent) TooltipShortcut::ClaimTooltip(Origin(), _tooltipParent, _tooltipText, true);
}

void LocationTooltip::OnExit() {
  // OnDisabled comes here too, and without an Origin there is nothing to release through.
  if (_tooltipParent && Origin()) TooltipShortcut::ReleaseTooltip(Origin(), _tooltipParent);
}

void LocationTooltip::Describe(Fields& fields) {
  fields("_button", _button);
  fields("_tooltipText", _tooltipText);
  fields("_tooltipParent", _tooltipParent);
}

}  // namespace lk
