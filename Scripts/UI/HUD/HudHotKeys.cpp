/*
 * Turns two keys into calls on the map and journal buttons' own parts, unless a panel or the
 * curtain is open. The map key is tested first, so one tick opens one of them at most.
 */
#include "Scripts/UI/HUD/HudHotKeys.h"

#include "Scripts/Cores/Game/GameCoreShortcuts.h"
#include "Scripts/Cores/Input/InputCoreShortcuts.h"
#include "Scripts/Framework/UI/UIRoot.h"
#include "Scripts/UI/Fader/FadePanel.h"
#include "Scripts/UI/HUD/MapButton.h"
#include "Scripts/UI/Journal/JournalButton.h"

namespace lk {

void HudHotKeys::Tick(float /*delta*/) {
  if (GameCoreShortcuts::UIRoot(Core())->IsAnyOpen() || FadePanelShortcuts::FadePanel(Core())->IsOpened()) return;
  if (TakePress(_map))
    OriginParts().GetPart<MapButton>()->OpenByButton();
  else if (TakePress(_journal))
    OriginParts().GetPart<JournalButton>()->OnClick();
}

// A press is passed to Use as soon as it is found, even if the button then declines to act.
bool HudHotKeys::TakePress(const Asset<InputItem>& key) const {
  const bool isPressed = InputCoreShortcuts::IsPressedThisFrame(key, Core());
  if (isPressed) InputCoreShortcuts::Use(key, Core());
  return isPressed;
}

void HudHotKeys::Describe(Fields& fields) {
  fields("_map", _map);
  fields("_journal", _journal);
}

}  // namespace lk
