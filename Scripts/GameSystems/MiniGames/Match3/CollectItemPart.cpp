/*
 * Adds a set number of an item to the field's result when the chip is collected; without an item
 * it adds nothing.
 */
#include "Scripts/GameSystems/MiniGames/Match3/CollectItemPart.h"

#include "Engine/Serialization/Codecs.h"
#include "Scripts/Cores/Resources/ItemSettings.h"
#include "Scripts/GameSystems/MiniGames/Match3/Match3Field.h"

namespace lk {

void CollectItemPart::OnChipCollect(Match3Field& field) {
  if (_item) field.Result().AddItem(_item, _count);
}

void CollectItemPart::Describe(Fields& fields) {
  fields("_item", _item);
  fields("_count", _count);
}

}  // namespace lk
