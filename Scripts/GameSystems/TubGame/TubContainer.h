#pragma once

#include "Engine/Core/Callback.h"
#include "Engine/Tasks/Cancellation.h"
#include "Engine/Tasks/Task.h"
#include "Engine/UI/PointerEvent.h"
#include "Scripts/GameSystems/TubGame/TubItem.h"
#include "Scripts/UI/Lists/PoolableItemView.h"

namespace lk {

/// One tub: a stack of items that is worked from the top.
class TubContainer final : public Component, public IPressHandler {
 public:
  /// The first of `items` ends on top.
  void Fill(const TubItemTypes& items, Callback<void(Ref<TubContainer>)> onClick);
  /// Also cancels a pop or push that is under way.
  void Clear();

  /// From the bottom up.
  PEnumerable<Ref<TubItem>> Items() const { return _items.Items(); }
  bool IsHasItems() const { return _items.Count() > 0; }
  int Room() const { return _maxItems - 1; }
  bool IsHasPlaces() const { return _items.Count() < Room(); }
  Asset<TubItemType> UpperItem() const { return Top()->ItemType(); }
  void SetSelected(bool isSelected);

  Task<> PopItem();
  Task<> PushItem(Asset<TubItemType> type);

  void OnPointerClick(const PointerEvent& /*event*/) override { _onClick(this); }
  void Describe(Fields& fields) override;

 private:
  void OnCreated() override { _items = {_content, _item, true}; }
  Ref<TubItem> Top() const { return _items[_items.Count() - 1]; }

  /// One more than the tub takes.
  int _maxItems = 5;
  Ref<UIRect> _content;
  Template<TubItem> _item;
  Ref<Image> _selectedFrame;

  PoolableItemView<TubItem> _items;
  Callback<void(Ref<TubContainer>)> _onClick;
  CancellationSource _fading{*this};
};

}  // namespace lk
