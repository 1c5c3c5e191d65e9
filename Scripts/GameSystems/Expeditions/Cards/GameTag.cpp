/*
 * Ties a tag's name key and icon to their stored fields, after those of the base.
 */
#include "Scripts/GameSystems/Expeditions/Cards/GameTag.h"

#include "Engine/Graphics/Sprite.h"
#include "Engine/Serialization/Fields.h"

namespace lk {

void GameTag::Describe(Fields& fields) {
  LocalizableSO::Describe(fields);
  fields("_nameKey", _nameKey);
  fields("_icon", _icon);
}

}  // namespace lk
