/*
 * Keeps a tub as a list of pooled views whose last element is the top, so pushing appends and
 * popping takes from the end. Both fade the item under one cancellation source, which Clear
 * cancels.
 */
#include "Scripts/GameSystems/TubGame/TubContainer.h"

#include "Engine/Serialization/Codecs.h"
#include "Engine/UI/Image.h"

namespace lk {

void TubContainer::Fill(const TubItemTypes& items, Callback<void(Ref<TubContainer>)> onClick) {
  _onClick = std::move(onClick);
  // Added in reverse: for A, B, C the views become C, B, A, and Top() is A.
  for (auto type = items.rbegin(); type != items.rend(); ++type) _items.AddItem()->Fill(*type);
}

void TubContainer::Clear() {
  // Cancelled before the views go, so that no fade goes on with an item that was cleared.
  _fading.Cancel();
  _items.Clear();
}

void TubContainer::SetSelected(bool isSelected) {
  _selectedFrame->SetComponentEnabled(isSelected);
  if (IsHasItems()) Top()->SetSelected(isSelected);
}

Task<> TubContainer::PopItem() {
  // Held across the wait, so the item that faded is the one removed.
  const Ref<TubItem> top = Top();
  co_await top->Fade(1, 0).Await(_fading.Token());
  _items.RemoveItem(top);
}

Task<> TubContainer::PushItem(Asset<TubItemType> type) {
  _items.AddItem()->Fill(type);
  co_await Top()->Fade(0, 1).Await(_fading.Token());
}

void TubContainer::Describe(Fields& fields) {
  fields("_maxItems", _maxItems);
  fields("_content", _content);
  fields("_item", _item);
  fields("_selectedFrame", _selectedFrame);
}

}  // namespace lk
