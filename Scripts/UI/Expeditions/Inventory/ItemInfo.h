#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Core/Ref.h"
#include "Scripts/Cores/Updatable/IUpdatable.h"
#include "Scripts/Framework/PartSystem/AMonoPart.h"
#include "Scripts/UI/Lists/PoolableItemView.h"

namespace lk {

class ItemResultUI;
class Label;
class LootItemState;
class UIRect;
class UIRoot;

/// The tooltip of the item under the pointer: its name, what it is and what it is worth.
class ItemInfo final : public AMonoPart<UIRoot>, public IUpdatable {
 public:
  /// Appears after a short delay, or changes at once when it is showing already.
  void ShowInfo(Ref<LootItemState> state);
  /// Does nothing unless that item is the one shown.
  void HideInfo(const LootItemState& state);
  /// Pins an item, which shows whenever no other does.
  void FixInfo(Ref<LootItemState> state);
  void Clear();

  TickOrder GetTickOrder() const override { return TickOrder::UI; }
  void Tick(float delta) override;
  void Describe(Fields& fields) override;

 private:
  void OnAwake() override { _view = {_costParent, _itemOrigin}; }

  Ref<Label> _nameField;
  Ref<Label> _description;
  Ref<UIRect> _costParent;
  Template<ItemResultUI> _itemOrigin;
  float _delay = 0.35f;

  Ref<LootItemState> _state;
  Ref<LootItemState> _fixed;
  float _delayLeft = 0;
  PoolableItemView<ItemResultUI> _view;
};

}  // namespace lk
