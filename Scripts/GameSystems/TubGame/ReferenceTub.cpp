/*
 * Shows the wanted sequence as pooled pictures, one for each item type, added in the order of the
 * sequence.
 */
#include "Scripts/GameSystems/TubGame/ReferenceTub.h"

#include "Engine/Serialization/Codecs.h"
#include "Engine/UI/Image.h"

namespace lk {

void ReferenceTubItem::Fill(const Asset<TubItemType>& type) {
  _itemType = type;
  _refIcon->SetSprite(type->RefSprite());
}

void ReferenceTubItem::Clear() {
  // Drops the asset and the sprite, so that an item waiting in the pool keeps neither in use.
  _itemType = nullptr;
  _refIcon->SetSprite(nullptr);
}

void ReferenceTubItem::Describe(Fields& fields) { fields("_refIcon", _refIcon); }

void ReferenceTub::Fill(const TubItemTypes& types) {
  for (const Asset<TubItemType>& type : types) _view.AddItem()->Fill(type);
}

void ReferenceTub::Describe(Fields& fields) {
  fields("_item", _item);
  fields("_parent", _parent);
}

}  // namespace lk
