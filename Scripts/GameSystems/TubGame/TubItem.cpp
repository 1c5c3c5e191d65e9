/*
 * Draws one item of a tub and fades it in or out through its canvas group. Views are pooled, so
 * Fill has to reset whatever the last use left behind.
 */
#include "Scripts/GameSystems/TubGame/TubItem.h"

#include "Engine/Serialization/Codecs.h"
#include "Engine/Tweens/Tweens.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"

namespace lk {

void TubItem::Fill(const Asset<TubItemType>& type) {
  _itemType = type;
  _itemView->SetSprite(type->TubSprite());
  // A popped item was faded to 0 and would come back from the pool invisible.
  _group->SetAlpha(1);
  SetSelected(false);
}

void TubItem::SetSelected(bool isSelected) { _selectedImage->SetComponentEnabled(isSelected); }

Tween TubItem::Fade(float from, float to) {
  constexpr float kSeconds = 0.3F;
  // Set at once, so a pushed item does not show at full alpha before its fade begins.
  _group->SetAlpha(from);
  return Tweens::Fade(_group, to, kSeconds);
}

void TubItem::Clear() {
  _itemType = nullptr;
  _itemView->SetSprite(nullptr);
}

void TubItem::Describe(Fields& fields) {
  fields("_group", _group);
  fields("_itemView", _itemView);
  fields("_selectedImage", _selectedImage);
}

}  // namespace lk
