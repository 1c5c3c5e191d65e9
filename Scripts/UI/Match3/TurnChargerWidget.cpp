/*
 * Finds the charger among the field's parts when enabled, then polls its power and redraws the
 * marks only when it differs from the last one drawn. Without a charger it doesn't join the
 * updates, so Tick can use _charger unchecked.
 */
#include "Scripts/UI/Match3/TurnChargerWidget.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/Serialization/Codecs.h"
#include "Engine/UI/Image.h"
#include "Scripts/Cores/Updatable/UpdateCore.h"
#include "Scripts/GameSystems/MiniGames/Match3/Match3Field.h"
#include "Scripts/GameSystems/MiniGames/Match3/TurnCharger.h"
#include "Scripts/UI/Match3/Match3HUD.h"

namespace lk {

void TurnChargerWidget::Enable() {
  _charger = Origin()->Data()->Field->GetPart<TurnCharger>();
  Owner().SetActive(static_cast<bool>(_charger));
  if (!_charger) return;
  // Darkens the marks left from an earlier board and sets _lastPower to match.
  ShowPower(0);
  UpdateCore::Add(this);
}

void TurnChargerWidget::Disable() { UpdateCore::Remove(this); }

void TurnChargerWidget::Tick(float /*delta*/) {
  if (_charger->CurrentPower() != _lastPower) ShowPower(_charger->CurrentPower());
}

void TurnChargerWidget::ShowPower(int power) {
  _lastPower = power;
  // With five marks, power 3 lights marks 0, 1 and 2; a power above 5 lights them all.
  for (int i = 0; i < std::ssize(_activeMarks); ++i) _activeMarks[i]->SetComponentEnabled(i < power);
}

void TurnChargerWidget::Describe(Fields& fields) { fields("_activeMarks", _activeMarks); }

}  // namespace lk
