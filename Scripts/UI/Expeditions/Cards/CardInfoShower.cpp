#include "Scripts/UI/Expeditions/Cards/CardInfoShower.h"

#include <utility>

#include "Engine/Input/Input.h"
#include "Engine/Input/Key.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Serialization/Codecs.h"
#include "Scripts/Framework/UI/UIRoot.h"
#include "Scripts/UI/Expeditions/Cards/CardInfoPanel.h"
#include "Scripts/UI/Expeditions/Cards/CardUIItem.h"

namespace lk {

void CardInfoShower::OnCreated() { _infoContainer = Owner().GetComponent<ICardInfoContainer>(); }

void CardInfoShower::OnPointerDown(const PointerEvent& event) {
  Release();
  _isDown = true;
  _isTouch = event.isTouch;
  _infoDelayLeft = _infoDelay;
}

void CardInfoShower::OnFrame(float delta) {
  if (!_isDown) return;
  if (!_isTouch && !Input::IsHeld(PointerButton::Left) && !Input::IsHeld(PointerButton::Right)) {
    Release();
    return;
  }
  _infoDelayLeft -= delta;
  if (_isShowInfo || _infoDelayLeft > 0) return;
  _isShowInfo = true;
  _ui = Owner().GetComponentInParent<UIRoot>();
  _ui->Open<CardInfoPanel>({.Card = _infoContainer->Item().Info});
}

void CardInfoShower::Release() {
  _isDown = false;
  if (std::exchange(_isShowInfo, false) && _ui) _ui->Close<CardInfoPanel>();
}

void CardInfoShower::Describe(Fields& fields) { fields("_infoDelay", _infoDelay); }

}  // namespace lk
