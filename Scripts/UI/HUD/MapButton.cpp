/*
 * Keeps the button interactable only while the active location is enabled and allows the map, and
 * swaps to the map scene on request.
 */
#include "Scripts/UI/HUD/MapButton.h"

#include "Scripts/Cores/Location/LocationManager.h"
#include "Scripts/Framework/UI/DecorationButton.h"
#include "Scripts/Location/LocationRoot.h"

namespace lk {

bool MapButton::IsEnabledMapTransition() const {
  const Ref<LocationRoot> location = Core()->GetPart<LocationManager>()->ActiveLocation();
  return location && location->IsEnabled() && location->ToMapEnable();
}

bool MapButton::IsInteractable() const { return _button->Interactable(); }

void MapButton::OpenByButton() {
  // Tested again here because the hot key calls this method directly, whatever state the button
  // shows.
  if (!IsEnabledMapTransition()) return;
  _button->Deselect();
  // The save is requested before the swap, while the current location is still the active one.
  Core()->AutoSave();
  Core()->GetPart<LocationManager>()->Swap(_map.Guid());
}

void MapButton::OnAwake() { _button->AddListener(this, &MapButton::OpenByButton); }

void MapButton::Tick(float /*delta*/) { _button->SetInteractable(IsEnabledMapTransition()); }

void MapButton::Describe(Fields& fields) {
  fields("_button", _button);
  fields("_map", _map);
}

}  // namespace lk
