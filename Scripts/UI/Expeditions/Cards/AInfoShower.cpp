/*
 * Opens the card panel once a press has lasted `_infoDelay` and closes it on release. A press
 * starts the countdown, OnFrame runs it down, and Release ends both from any state.
 */
#include "Scripts/UI/Expeditions/Cards/AInfoShower.h"

#include <utility>

#include "Engine/Input/Input.h"
#include "Engine/Serialization/Fields.h"
#include "Scripts/Framework/UI/UIRoot.h"
#include "Scripts/UI/Expeditions/Cards/CardInfoPanel.h"

namespace lk {

void AInfoShower::OnPointerDown(const PointerEvent& event) {
  Release();
  _isDown = true;
  _isTouch = event.isTouch;
  _infoDelayLeft = _infoDelay;
}

void AInfoShower::OnFrame(float delta) {
  if (!_isDown) return;
  // A touch is not polled here, so it ends through OnPointerUp or OnDisabled.
  if (!_isTouch && !Input::IsHeld(PointerButton::Left) && !Input::IsHeld(PointerButton::Right)) {
    Release();
    return;
  }
  _infoDelayLeft -= delta;
  if (_isShowInfo || _infoDelayLeft > 0) return;
  _isShowInfo = true;
  _ui = FindUI();
  _ui->Open<CardInfoPanel>(MakeInfo());
}

void AInfoShower::Release() {
  _isDown = false;
  // The flag is cleared by the same step that reads it, so a repeated Release closes nothing
  // twice.
  if (std::exchange(_isShowInfo, false) && _ui) _ui->Close<CardInfoPanel>();
}

void AInfoShower::Describe(Fields& fields) { fields("_infoDelay", _infoDelay); }

}  // namespace lk
