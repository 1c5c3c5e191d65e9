/*
 * Holds the piece on show, its state and the caller's purchase callback between FillInfo and
 * Clear. It neither pays nor marks anything as bought; that is the callback's work.
 */
#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Core/Callback.h"
#include "Engine/Core/Ref.h"
#include "Scripts/Framework/PartSystem/AMonoPart.h"
#include "Scripts/UI/Expeditions/Prepare/EquipmentDetails.h"
#include "Scripts/UI/Lists/PoolableItemView.h"

namespace lk {

class CanvasGroup;
class DecorationButton;
class EquipmentState;
class ItemResultUI;
class UIRect;
class UIRoot;
struct EquipItemInfo;

/// A block that any screen can hold: one piece's cards, effects and whole price, with a button to buy it.
class ShopItemInfoPart final : public AMonoPart<UIRoot> {
 public:
  void FillInfo(const EquipItemInfo& info, Callback<void()> onBuy);
  void Clear();
  // Lets the owner find out which piece the purchase callback is about. Null after Clear.
  Ref<EquipmentState> CurrentItem() const { return _currentItem; }

  void Describe(Fields& fields) override;

 private:
  // The rows need their parent and template before FillInfo or Clear touches them.
  void OnAwake() override { _costView = {_costParent, _costOrigin}; }
  void Enable() override;
  void Disable() override;
  // Calls without a check, so it counts on FillInfo having supplied a callback.
  void OnBuy() { _onBuy(); }
  void SetShown(bool isShown);

  Ref<CanvasGroup> _canvasGroup;
  EquipmentDetails _details;
  Ref<DecorationButton> _buyButton;
  Template<ItemResultUI> _costOrigin;
  Ref<UIRect> _costParent;

  // Built in OnAwake from the two fields above, so it is not described.
  PoolableItemView<ItemResultUI> _costView;
  Ref<EquipmentState> _currentItem;
  Callback<void()> _onBuy;
};

}  // namespace lk
