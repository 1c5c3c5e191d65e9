/*
 * Polls the part of the day on every tick and changes the icon and the subscribed name only when
 * it differs from the last one seen. The home button copies its interactable state from the map
 * button, and its click advances the day and then swaps to the main room.
 */
#include "Scripts/UI/HUD/DaysWidget.h"

#include <algorithm>

#include "Engine/Graphics/Sprite.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Scripts/Cores/Days/DaysCore.h"
#include "Scripts/Cores/Localization/LocShortcuts.h"
#include "Scripts/Cores/Location/LocationManager.h"
#include "Scripts/Framework/UI/DecorationButton.h"
#include "Scripts/UI/HUD/MapButton.h"

namespace lk {

void DayWidgetPart::Describe(Fields& fields) {
  fields("_locKey", LocKey);
  fields("Part", Part);
  fields("Sprite", Icon);
}

void DaysWidget::OnAwake() { _toMainRoom->AddListener(this, &DaysWidget::OnToHome); }

void DaysWidget::Disable() {
  HudWidget::Disable();
  // With the part forgotten, the first tick after enabling sets the name up again, whose
  // subscription ends here.
  _part.reset();
  LocShortcuts::UnsubscribeLoc(_partName, Origin());
}

void DaysWidget::Tick(float /*delta*/) {
  _toMainRoom->SetInteractable(OriginParts().GetPart<MapButton>()->IsInteractable());

  const PartOfDay part = Core()->GetPart<DaysCore>()->GetPartOfDay();
  // The new part is stored before the lookup, so one without an entry in _sprites is searched for
  // once and leaves the old look in place.
  if (std::exchange(_part, part) == part) return;
  const auto look = std::ranges::find(_sprites, part, &DayWidgetPart::Part);
  if (look == _sprites.end()) return;
  _partIcon->SetSprite(look->Icon);
  LocShortcuts::SubscribeLoc(_partName, look->LocKey, Origin());
}

void DaysWidget::OnToHome() {
  Core()->GetPart<DaysCore>()->NextDay();
  Core()->GetPart<LocationManager>()->Swap(_mainRoom.Guid());
}

void DaysWidget::Describe(Fields& fields) {
  fields("_partIcon", _partIcon);
  fields("_toMainRoom", _toMainRoom);
  fields("_partName", _partName);
  fields("_mainRoom", _mainRoom);
  fields("_sprites", _sprites);
}

}  // namespace lk
