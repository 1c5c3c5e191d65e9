#include "Scripts/GameSystems/Expeditions/Loot/LootItem.h"

#include "Engine/Graphics/Sprite.h"
#include "Engine/Serialization/Fields.h"

namespace lk {

void ResourcePair::Describe(Fields& fields) {
  fields("_item", Item);
  fields("_count", Count);
  // Loot without its resource would throw only at the expedition's end, with the results half paid.
  fields.Require(!Item.IsEmpty(), "names no _item");
}

void LootItem::Describe(Fields& fields) {
  LocalizableSO::Describe(fields);
  fields("_size", _size);
  fields("_cost", _cost);
  fields("_convertActions", _convertActions);
  fields("_icon", _icon);
  fields("_name", _name);
  fields("_description", _description);
  fields("_isQuestItem", _isQuestItem);
}

void LootItemState::Describe(Fields& fields) {
  AssetState::Describe(fields);
  fields("_position", _position);
  fields("_rotation", _rotation);
}

}  // namespace lk
