/*
 * Ties a selectable list of pieces to a details view, a set of price rows and one buy button. The
 * current pick is kept only as the selection of the list, which OnBuy reads back.
 */
#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Core/Ref.h"
#include "Scripts/Framework/UI/APanelData.h"
#include "Scripts/Framework/UI/PanelWithData.h"
#include "Scripts/UI/Expeditions/Prepare/EquipItemUI.h"
#include "Scripts/UI/Expeditions/Prepare/EquipmentDetails.h"
#include "Scripts/UI/Lists/PoolableItemView.h"
#include "Scripts/UI/Match3/ItemResultUI.h"

namespace lk {

class DecorationButton;
class PlayerEquipment;
class ShopItemsCollection;
class UIRect;

struct ItemShopData : APanelData {
  // Has to be set before the panel opens, since OnActivated reads its items without a check.
  Asset<ShopItemsCollection> ShopItemsCollections;
};

/// Sells those pieces of a collection that the save knows of and does not own yet.
class ItemShopPanel final : public PanelWithData<ItemShopData> {
 public:
  using PData = ItemShopData;

  void Describe(Fields& fields) override;

 private:
  // Binds the price rows to their parent and template, which has to happen before Clear or
  // FillCost uses them.
  void OnAwoken() override { _costView = {_costParent, _costOrigin}; }
  void OnActivated() override;
  void OnDeactivated() override;
  void OnClick(Ref<EquipItemUI> item);
  void OnBuy();
  void FillCost(const PlayerEquipment& piece);
  void Clear();

  EquipmentDetails _details;
  Template<ItemResultUI> _costOrigin;
  Ref<UIRect> _costParent;
  // Assembled from the two fields above, so Describe lists those and not this one.
  PoolableItemView<ItemResultUI> _costView;
  Ref<DecorationButton> _buyButton;
  EquipmentList _selectModule;
};

}  // namespace lk
