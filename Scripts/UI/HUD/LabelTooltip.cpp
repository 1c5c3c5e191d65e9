/*
 * Fades a single label in over a world object and out again. The claimant decides whose release
 * counts, and the timer's target tells the direction: 1 while shown, 0 while hidden. Tick writes
 * the alpha and also lets go of an owner that has disappeared. The shortcuts look the label up
 * through the location's HUD.
 */
#include "Scripts/UI/HUD/LabelTooltip.h"

#include "Engine/Graphics/Camera.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/UIRect.h"
#include "Scripts/Cores/Localization/LocShortcuts.h"
#include "Scripts/Location/LocationRoot.h"

namespace lk {

namespace {

Ref<LabelTooltip> LabelOf(Ref<LocationRoot> root) {
  const Ref<MainHUD> hud = root ? root->GetPartUpwards<MainHUD>() : nullptr;
  return hud ? hud->GetPart<LabelTooltip>() : nullptr;
}

}  // namespace

void LabelTooltip::Enable() {
  _canvasGroup->SetAlpha(0);
  _alphaTimer = {1, 0, _duration};
  // A finished fade to zero is the hidden state, in which FadeOut has nothing to do.
  _alphaTimer.SetAsDone();
  HudWidget::Enable();
}

void LabelTooltip::Claim(Ref<SceneObject> owner, std::string_view textKey, bool isKey) {
  _claimant = owner;
  _canvasGroup->SetAlpha(0);
  _alphaTimer = {0, 1, _duration};
  // The viewport point is scaled to this widget's rectangle: (0.5, 0.25) on 1920 by 1080 gives
  // (960, 270).
  _contentObj->SetAnchoredPosition(Camera::MainView().WorldToViewport(owner->Position()) * UIRect::Of(Owner()).Size());
  if (isKey) {
    LocShortcuts::SubscribeLoc(_text, textKey, Origin());
  } else {
    // A subscription left from an earlier claim could replace the plain text when the language
    // changes.
    LocShortcuts::UnsubscribeLoc(_text, Origin());
    _text->SetText(textKey);
  }
  _contentObj->RebuildLayout();
}

void LabelTooltip::Release(Ref<SceneObject> owner) {
  if (owner == _claimant) FadeOut();
}

void LabelTooltip::FadeOut() {
  // Tick calls this on every frame without an owner, and a second swap would turn the fade back
  // towards 1.
  if (_alphaTimer.Target() == 0) return;
  _alphaTimer.SwapValue();
  LocShortcuts::UnsubscribeLoc(_text, Origin());
}

void LabelTooltip::Tick(float delta) {
  // An owner that has gone with its location can no longer release the label.
  if (!_claimant || !_claimant->IsActiveInScene()) FadeOut();
  if (!_alphaTimer.IsDone()) _alphaTimer.Update(delta);
  _canvasGroup->SetAlpha(Clamp01(_alphaTimer.Value()));
}

void LabelTooltip::Describe(Fields& fields) {
  fields("_contentObj", _contentObj);
  fields("_text", _text);
  fields("_canvasGroup", _canvasGroup);
  fields("_duration", _duration);
}

void TooltipShortcut::ClaimTooltip(Ref<LocationRoot> root, Ref<SceneObject> parent, std::string_view text, bool isKey) {
  if (const Ref<LabelTooltip> label = LabelOf(root)) label->Claim(parent, text, isKey);
}

void TooltipShortcut::ReleaseTooltip(Ref<LocationRoot> root, Ref<SceneObject> parent) {
  // A null parent is turned away, since it would compare equal to an empty claimant.
  if (const Ref<LabelTooltip> label = LabelOf(root); label && parent) label->Release(parent);
}

}  // namespace lk
