/*
 * Drives a row with two faces: Fill writes the upgrade offer and AsComplete the final value, each
 * after SetFinal has switched to its face. The button is listened to only while the row is
 * enabled, and a click runs the callback from the latest Fill.
 */
#include "Scripts/UI/Expeditions/Journey/UpgradeWidget.h"

#include <utility>

#include "Engine/Scene/SceneObject.h"
#include "Engine/Serialization/Codecs.h"
#include "Engine/UI/Label.h"
#include "Scripts/Framework/UI/DecorationButton.h"

namespace lk {

void UpgradeWidget::Fill(std::string_view currentValue, std::string_view nextValue, std::string_view cost,
                         bool isInteractable, Callback<void()> onClick) {
  SetFinal(false);
  _current->SetText(currentValue);
  _next->SetText(nextValue);
  _cost->SetText(cost);
  _upgradeButton->SetInteractable(isInteractable);
  // Replaces the earlier callback, so a row can be refilled without adding another listener.
  _onUpgradeClick = std::move(onClick);
}

void UpgradeWidget::AsComplete(std::string_view finalValue) {
  SetFinal(true);
  _finalValue->SetText(finalValue);
}

void UpgradeWidget::SetFinal(bool isFinal) {
  // Both objects are set each time, so a finished row can become upgradable again.
  _upgradableObject->SetActive(!isFinal);
  _finalObject->SetActive(isFinal);
}

void UpgradeWidget::OnEnabled() { _upgradeButton->AddListener(this, &UpgradeWidget::OnClick); }

void UpgradeWidget::OnDisabled() { _upgradeButton->RemoveListeners(this); }

void UpgradeWidget::Describe(Fields& fields) {
  fields("_upgradableObject", _upgradableObject);
  fields("_finalObject", _finalObject);
  fields("_current", _current);
  fields("_next", _next);
  fields("_cost", _cost);
  fields("_finalValue", _finalValue);
  fields("_upgradeButton", _upgradeButton);
}

}  // namespace lk
