/*
 * Shows a location's exit button and swaps to the stored target when it is clicked. Init() sets
 * the target and the texts before it turns the canvas on, and Hide() turns the canvas off and
 * drops the text subscriptions. The click listener follows Enable() and Disable() instead.
 */
#include "Scripts/UI/HUD/ReturnWidget.h"

#include "Engine/UI/Canvas.h"
#include "Engine/UI/Label.h"
#include "Scripts/Cores/Game/GameCore.h"
#include "Scripts/Cores/Localization/LocShortcuts.h"
#include "Scripts/Cores/Location/LocationManager.h"
#include "Scripts/Framework/UI/DecorationButton.h"
#include "Scripts/Location/ReturnButtonData.h"
#include "Scripts/UI/HUD/MainHUD.h"

namespace lk {

void ReturnWidget::Init(const ReturnButtonData& buttonData) {
  _targetGuid = buttonData.Target.Guid();
  LocShortcuts::SubscribeLoc(_text, buttonData.Text, Origin());
  const bool hasInfo = !buttonData.AdditionalDescription.empty();
  // An empty description switches the whole info part off, and its label is not subscribed here.
  _additionalInfoPart->SetComponentEnabled(hasInfo);
  if (hasInfo) LocShortcuts::SubscribeLoc(_additionalInfoText, buttonData.AdditionalDescription, Origin());
  _mainCanvas->SetComponentEnabled(true);
}

void ReturnWidget::Hide() {
  _mainCanvas->SetComponentEnabled(false);
  LocShortcuts::UnsubscribeLoc(_text, Origin());
  // Also runs when Init() had no description to subscribe.
  LocShortcuts::UnsubscribeLoc(_additionalInfoText, Origin());
}

void ReturnWidget::Enable() { _returnButton->AddListener(this, &ReturnWidget::OnClick); }

void ReturnWidget::Disable() { _returnButton->RemoveListeners(this); }

void ReturnWidget::OnClick() { LocationManagerShortcuts::LocationManager(Origin()->Origin())->Swap(_targetGuid); }

void ReturnWidget::Describe(Fields& fields) {
  fields("_mainCanvas", _mainCanvas);
  fields("_additionalInfoPart", _additionalInfoPart);
  fields("_returnButton", _returnButton);
  fields("_text", _text);
  fields("_additionalInfoText", _additionalInfoText);
}

}  // namespace lk
