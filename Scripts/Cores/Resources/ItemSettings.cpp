/*
 * Describes the stored name and icon of an item, after its base class's fields.
 */
#include "Scripts/Cores/Resources/ItemSettings.h"

#include "Engine/Graphics/Sprite.h"

namespace lk {

void ItemSettings::Describe(Fields& fields) {
  LocalizableSO::Describe(fields);
  fields("_name", _name);
  fields("_icon", _icon);
}

}  // namespace lk
