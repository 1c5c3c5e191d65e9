/*
 * Lists the vault core's blueprints and turns a choice into a building state of the vault's input
 * manager. The list is filled on activation and cleared on deactivation. OnSelect marks the item,
 * sets the state and closes the panel, while OnStateEnd is called back from the state.
 */
#include "Scripts/UI/Vault/BuildingsPanel.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Scripts/Cores/Game/GameCore.h"
#include "Scripts/Cores/Localization/LocShortcuts.h"
#include "Scripts/Framework/UI/PanelBase.h"
#include "Scripts/Framework/UI/UIRoot.h"
#include "Scripts/GameSystems/Vault/BuildingSettings.h"
#include "Scripts/GameSystems/Vault/VaultCore.h"
#include "Scripts/GameSystems/Vault/VaultInputManager.h"
#include "Scripts/GameSystems/Vault/VaultInputStates.h"
#include "Scripts/GameSystems/Vault/VaultRoot.h"

namespace lk {

void BuildingItem::Fill() {
  _icon->SetSprite(Item().Building->Icon());
  _name->SetText(LocShortcuts::GetLoc(Item().Core, Item().Building->BuildingName()));
}

void BuildingItem::Describe(Fields& fields) {
  SelectedUIItem::Describe(fields);
  fields("_icon", _icon);
  fields("_name", _name);
}

// Looked up on each call, so no manager is kept from a location that is no longer the active one.
Ref<VaultInputManager> BuildingsPanel::InputManager() const {
  return VaultRoot::OfActiveLocation(*Core())->InputManager();
}

void BuildingsPanel::FillList() {
  _buildingSelect.Clear();
  for (const auto& blueprint : Core()->GetPart<VaultCore>()->Blueprints()) {
    _buildingSelect.AddItem({blueprint, Core()}, Bind(this, &BuildingsPanel::OnSelect));
  }
  // The note stands in for the list when there is no blueprint to show.
  _emptyNote->SetActive(_buildingSelect.View().Count() == 0);
}

void BuildingsPanel::OnSelect(Ref<BuildingItem> item) {
  for (const Ref<BuildingItem>& other : _buildingSelect.Items()) other->SetSelected(other == item);
  InputManager()->SetState(BuildingState::Get(item->Item().Building, Bind(this, &BuildingsPanel::OnStateEnd)));
  Close();
}

void BuildingsPanel::OnStateEnd() {
  // The state can end after the panel has closed, and a closed panel's list must stay empty; one
  // that is open by then is filled anew.
  if (IsActive()) FillList();
}

void BuildingsPanel::Describe(Fields& fields) {
  PanelBase::Describe(fields);
  fields("_buildingSelect", _buildingSelect);
  fields("_emptyNote", _emptyNote);
}

}  // namespace lk
