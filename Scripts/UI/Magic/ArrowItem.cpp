/*
 * Shows one arrow of the magic row, with a sprite for its direction and state and a tint for a
 * miss. The sprite and the tint are independent, so SetSuccess leaves a running fade alone.
 */
#include "Scripts/UI/Magic/ArrowItem.h"

#include <algorithm>

#include "Engine/Graphics/Sprite.h"
#include "Engine/Serialization/Codecs.h"
#include "Engine/Tweens/Tweens.h"
#include "Engine/UI/Image.h"

namespace lk {

Ref<ArrowItem> ArrowItem::Get(const Template<ArrowItem>& origin, KeyDirection direction) {
  return MonoPoolExtention::Get(origin)->Fill(direction);
}

Ref<ArrowItem> ArrowItem::Fill(KeyDirection direction) {
  _direction = direction;
  // The tween must end before the colour is reset, or it would go on tinting a reused arrow.
  // SetSuccess comes after _direction is set, because it looks the sprite up by it.
  _missTween.Kill();
  _icon->SetColor(Palette::kWhite);
  SetSuccess(false);
  return this;
}

void ArrowItem::ShowMiss(float seconds) {
  _missTween.Kill();
  _icon->SetColor(Palette::kBad);
  _missTween = Tweens::Tint(_icon, Palette::kWhite, seconds);
}

// True until the fade has reached exactly white.
bool ArrowItem::IsShowingMiss() const { return _icon->GetColor() != Palette::kWhite; }

void ArrowItem::SetSuccess(bool isSuccess) {
  const auto look = std::ranges::find(_items, _direction, &IconItem::Direction);
  // A direction without an entry keeps the sprite it had.
  if (look == _items.end()) return;
  _icon->SetSprite(isSuccess ? look->PressedSprite : look->DefaultSprite);
  _icon->SetNativeSize();
}

void ArrowItem::IconItem::Describe(Fields& fields) {
  fields("Direction", Direction);
  fields("PressedSprite", PressedSprite);
  fields("DefaultSprite", DefaultSprite);
}

void ArrowItem::Describe(Fields& fields) {
  fields("_icon", _icon);
  fields("_items", _items);
}

}  // namespace lk
