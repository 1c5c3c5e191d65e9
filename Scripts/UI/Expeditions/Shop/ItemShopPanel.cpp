/*
 * Lists the pieces that can still be bought, shows the details and prices of the picked one, and
 * takes its cost from the save's resources. A click selects an entry and sets the button by what
 * the player can afford; buying pays, marks the state as bought and drops the entry. Clear brings
 * the panel back to having no piece on show.
 */
#include "Scripts/UI/Expeditions/Shop/ItemShopPanel.h"

#include <algorithm>

#include "Engine/Core/Callback.h"
#include "Engine/Serialization/Codecs.h"
#include "Engine/UI/UIRect.h"
#include "Scripts/Cores/Game/GameCore.h"
#include "Scripts/Cores/Localization/LocShortcuts.h"
#include "Scripts/Cores/Resources/ItemSettings.h"
#include "Scripts/Cores/Resources/ResourceValue.h"
#include "Scripts/Cores/Resources/ResourcesContainer.h"
#include "Scripts/Cores/Save/GameSave.h"
#include "Scripts/Framework/UI/DecorationButton.h"
#include "Scripts/Framework/UI/PanelBase.h"
#include "Scripts/Framework/UI/UIRoot.h"
#include "Scripts/GameSystems/Expeditions/Equipment/PlayerEquipment.h"
#include "Scripts/GameSystems/Expeditions/Equipment/ShopItemsCollection.h"
#include "Scripts/GameSystems/Expeditions/ExpeditionsCore.h"
#include "Scripts/GameSystems/Expeditions/ExpeditionsCoreShortcuts.h"
#include "Scripts/UI/Expeditions/Shop/ShopPrices.h"

namespace lk {

void ItemShopPanel::OnActivated() {
  // Nothing is picked yet, so the button starts locked and the details empty.
  Clear();
  _buyButton->AddListener(this, &ItemShopPanel::OnBuy);
  _selectModule.Clear();
  const auto& sold = Data()->ShopItemsCollections->Items();
  for (const auto& state : ExpeditionsCoreShortcuts::ExpeditionsCore(Origin())->Equipments()) {
    // The loop runs over the equipment states, not over the collection, so a piece of the
    // collection without a state is not listed. Pieces already bought are passed over too.
    if (state->IsWasBuy || std::ranges::count(sold, state->GetAsset()) == 0) continue;
    _selectModule.AddItem({LocShortcuts::LocCoreOf(Origin()), state}, Bind(this, &ItemShopPanel::OnClick));
  }
}

void ItemShopPanel::OnDeactivated() {
  _buyButton->RemoveListeners(this);
  _selectModule.Clear();
}

void ItemShopPanel::OnClick(Ref<EquipItemUI> item) {
  // Removes the previous piece's details and prices before the new ones are shown.
  Clear();
  _selectModule.SelectOnly(item);
  _details.Show(item->Item());
  FillCost(*item->Item().Item());
}

void ItemShopPanel::FillCost(const PlayerEquipment& piece) {
  const ResourcesContainer& purse = Core()->GetGameSave()->Resources();
  // OnBuy takes the cost without asking again, so this lock is what ties buying to having enough
  // of every resource.
  _buyButton->SetInteractable(ShopPrices::CanAfford(purse, piece));
  ShopPrices::ShowPrices(_costView, purse, piece);
}

void ItemShopPanel::OnBuy() {
  const Ref<EquipItemUI> entry = _selectModule.Selected();
  // Without a selected entry there is nothing to pay for.
  if (!entry) return;
  for (const ResourceValue& price : entry->Item().Item()->Cost())
    Core()->GetGameSave()->Resources().DecreaseResourceCount(price);
  // The state is reached through the entry, so it is marked before the entry leaves the list.
  entry->Item().State->IsWasBuy = true;
  _selectModule.RemoveItem(entry);
  Clear();
}

// Leaves the list and its selection alone; callers deal with those themselves.
void ItemShopPanel::Clear() {
  _details.Clear();
  _costView.Clear();
  _buyButton->SetInteractable(false);
}

void ItemShopPanel::Describe(Fields& fields) {
  PanelBase::Describe(fields);
  _details.Describe(fields);
  fields("_costOrigin", _costOrigin);
  fields("_costParent", _costParent);
  fields("_buyButton", _buyButton);
  fields("_selectModule", _selectModule);
}

}  // namespace lk
