/*
 * Opens the closing screen as a dialog action and fills it in. The action passes a localization
 * key, and on activation the panel looks up the text for it and keeps its buttons off for `_delay`
 * seconds.
 */
#include "Scripts/UI/Credits/VersionEndPanel.h"

#include "Engine/Tasks/Waits.h"
#include "Engine/UI/Label.h"
#include "Scripts/Cores/Game/GameCore.h"
#include "Scripts/Cores/Game/GameCoreShortcuts.h"
#include "Scripts/Cores/Localization/LocShortcuts.h"
#include "Scripts/Framework/UI/DecorationButton.h"
#include "Scripts/Framework/UI/UIRoot.h"

namespace lk {

void VersionEndPanel::OnActivated() {
  _versionText->SetText(LocShortcuts::GetLoc(Origin(), Data()->LocKey));
  LockButtons(_lock.Restart()).Forget();
}

Task<> VersionEndPanel::LockButtons(CancellationToken token) {
  for (const auto& button : _buttons) button->SetInteractable(false);
  co_await Delay(_delay, token);
  // This turns on every listed button, even one that was off before the lock.
  for (const auto& button : _buttons) button->SetInteractable(true);
}

void VersionEndPanel::Describe(Fields& fields) {
  PanelBase::Describe(fields);
  fields("_delay", _delay);
  fields("_versionText", _versionText);
  fields("_buttons", _buttons);
}

void ShowVersionEnd::Invoke(GameCore& core) {
  // `_panelText` holds a localization key, not the words to show.
  GameCoreShortcuts::UIRoot(core)->Open<VersionEndPanel>({.LocKey = _panelText});
}

void ShowVersionEnd::Describe(Fields& fields) { fields("_panelText", _panelText); }

}  // namespace lk
