/*
 * Handles two buttons of the vault. One opens the blueprint panel and can be pressed only while
 * the vault scene is the active location; the other returns the vault's input manager to its
 * default state. Both bind their click once, in OnAwake.
 */
#include "Scripts/UI/Vault/VaultButtons.h"

#include "Scripts/Cores/Game/GameCore.h"
#include "Scripts/Cores/Game/GameCoreShortcuts.h"
#include "Scripts/Cores/Location/LocationManager.h"
#include "Scripts/Framework/UI/DecorationButton.h"
#include "Scripts/Framework/UI/UIRoot.h"
#include "Scripts/GameSystems/Vault/VaultInputManager.h"
#include "Scripts/GameSystems/Vault/VaultRoot.h"
#include "Scripts/UI/HUD/MainHUD.h"
#include "Scripts/UI/Vault/BuildingsPanel.h"

namespace lk {

void BuildingsButton::OnAwake() { _button->AddListener(this, &BuildingsButton::OnClick); }

void BuildingsButton::Tick(float /*delta*/) {
  // Compared on each tick, so the button follows a change of location without subscribing to one.
  _button->SetInteractable(Core()->GetPart<LocationManager>()->ActiveLocationGuid() == _vaultScene.Guid());
}

void BuildingsButton::OnClick() {
  const Ref<UIRoot> ui = GameCoreShortcuts::UIRoot(Core());
  // A click while the panel is open does nothing, so a second one is not asked for.
  if (!ui->IsOpened<BuildingsPanel>()) ui->Open<BuildingsPanel>();
}

void BuildingsButton::Describe(Fields& fields) {
  fields("_button", _button);
  fields("_vaultScene", _vaultScene);
}

void BackFromRoomButton::SetVisible(bool isVisible) { _button->Owner().SetActive(isVisible); }

void BackFromRoomButton::OnAwake() { _button->AddListener(this, &BackFromRoomButton::OnClick); }

void BackFromRoomButton::OnClick() {
  VaultRoot::OfActiveLocation(*Origin()->Origin())->InputManager()->SetDefaultState();
}

void BackFromRoomButton::Describe(Fields& fields) { fields("_button", _button); }

}  // namespace lk
