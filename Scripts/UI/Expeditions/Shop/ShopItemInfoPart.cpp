/*
 * Shows one piece with its prices and leaves the purchase itself to the caller, whose callback the
 * button runs. FillInfo and Clear are opposites: one fills and reveals the block, the other
 * empties and hides it. Hiding goes through the canvas group and does not itself touch the
 * button's listener.
 */
#include "Scripts/UI/Expeditions/Shop/ShopItemInfoPart.h"

#include <utility>

#include "Engine/Serialization/Codecs.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/UIRect.h"
#include "Scripts/Cores/Game/GameCore.h"
#include "Scripts/Cores/Game/GameCoreShortcuts.h"
#include "Scripts/Cores/Resources/ResourceValue.h"
#include "Scripts/Cores/Resources/ResourcesContainer.h"
#include "Scripts/Cores/Save/GameSave.h"
#include "Scripts/Framework/UI/DecorationButton.h"
#include "Scripts/Framework/UI/UIRoot.h"
#include "Scripts/GameSystems/Expeditions/Equipment/EquipmentState.h"
#include "Scripts/UI/Expeditions/Prepare/EquipItemUI.h"
#include "Scripts/UI/Expeditions/Shop/ShopPrices.h"
#include "Scripts/UI/Match3/ItemResultUI.h"

namespace lk {

void ShopItemInfoPart::Enable() { _buyButton->AddListener(this, &ShopItemInfoPart::OnBuy); }

void ShopItemInfoPart::Disable() { _buyButton->RemoveListeners(this); }

void ShopItemInfoPart::FillInfo(const EquipItemInfo& info, Callback<void()> onBuy) {
  SetShown(true);
  _onBuy = std::move(onBuy);
  _currentItem = info.State;
  _details.Show(info);
  // The prices and the button reflect the resources at this moment. After they change, FillInfo
  // has to be called again.
  const ResourcesContainer& purse = GameCoreShortcuts::GameCore(Origin())->GetGameSave()->Resources();
  ShopPrices::ShowPrices(_costView, purse, *info.Item());
  _buyButton->SetInteractable(ShopPrices::CanAfford(purse, *info.Item()));
}

void ShopItemInfoPart::Clear() {
  SetShown(false);
  // Lets go of the callback and whatever it captured, and CurrentItem is null from here until the
  // next FillInfo.
  _onBuy = nullptr;
  _currentItem = nullptr;
  _costView.Clear();
  _details.Clear();
}

void ShopItemInfoPart::SetShown(bool isShown) {
  _canvasGroup->SetAlpha(isShown ? 1 : 0);
  // A transparent block could still catch the pointer, so raycasts are switched together with the
  // alpha.
  _canvasGroup->SetBlocksRaycasts(isShown);
}

void ShopItemInfoPart::Describe(Fields& fields) {
  fields("_canvasGroup", _canvasGroup);
  _details.Describe(fields);
  fields("_buyButton", _buyButton);
  fields("_costOrigin", _costOrigin);
  fields("_costParent", _costParent);
}

}  // namespace lk
