/*
 * Shows the HUD canvas by a running count of votes and opens the game menu from a button or a key.
 * Enabling casts a vote for the canvas and disabling casts one against it. Tick gives way to the
 * battle panel, the menu, the curtain and a busy vault before it takes the key.
 */
#include "Scripts/UI/HUD/MainHUD.h"

#include "Engine/UI/Canvas.h"
#include "Scripts/Cores/Game/GameCore.h"
#include "Scripts/Cores/Game/GameCoreShortcuts.h"
#include "Scripts/Cores/Input/InputCoreShortcuts.h"
#include "Scripts/Cores/Updatable/UpdateCore.h"
#include "Scripts/Framework/UI/DecorationButton.h"
#include "Scripts/Framework/UI/UIRoot.h"
#include "Scripts/GameSystems/Expeditions/Battle/Hud/BattleHUDPanel.h"
#include "Scripts/GameSystems/Vault/VaultInputManager.h"
#include "Scripts/GameSystems/Vault/VaultRoot.h"
#include "Scripts/UI/Fader/FadePanel.h"
#include "Scripts/UI/Menu/GameMenuPanel.h"

namespace lk {

bool MainHUD::IsVisible() const { return _canvas->IsComponentEnabled(); }

void MainHUD::OnAwake() {
  CreateHolder();
  _menuButton->AddListener(this, &MainHUD::OpenMenu);
  // Starts from zero votes with the canvas off; the vote in Enable then makes it one.
  ResetVisible();
}

void MainHUD::Enable() {
  SetVisible(true);
  Holder().Enable();
  UpdateCore::Add(this);
}

void MainHUD::Disable() {
  SetVisible(false);
  // The reverse of Enable: ticking stops before the widgets' holder is disabled.
  UpdateCore::Remove(this);
  Holder().Disable();
}

void MainHUD::Tick(float /*delta*/) {
  if (!InputCoreShortcuts::IsPressedThisFrame(_menuKey, this)) return;
  const Ref<UIRoot> ui = GameCoreShortcuts::UIRoot(Origin());
  // These early returns leave the press unused, so another reader of the key can still take it.
  if (ui->IsOpened<BattleHUDPanel>()) return;
  if (ui->IsOpened<GameMenuPanel>() || FadePanelShortcuts::FadePanel(this)->IsOpened()) return;
  // The same key steps back in the vault, which may tick after the HUD.
  const Ref<VaultRoot> vault = VaultRoot::OfActiveLocation(*Origin());
  if (vault && !vault->InputManager()->IsInDefaultState()) return;
  InputCoreShortcuts::Use(_menuKey, this);
  OpenMenu();
}

void MainHUD::OpenMenu() { GameCoreShortcuts::UIRoot(Origin())->Open<GameMenuPanel>(); }

void MainHUD::SetVotes(int votes) {
  // The count may go below zero: from 1, two votes against give -1, and two votes for are needed
  // to show the canvas again.
  _opened = votes;
  _canvas->SetComponentEnabled(_opened > 0);
}

void MainHUD::Describe(Fields& fields) {
  fields("_canvas", _canvas);
  fields("_menuKey", _menuKey);
  fields("_menuButton", _menuButton);
}

}  // namespace lk
