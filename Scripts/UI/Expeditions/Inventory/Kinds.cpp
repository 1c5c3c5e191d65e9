/*
 * Defines one file-local KindList over the four inventory types whose headers it includes; nothing
 * else here refers to it.
 */
#include "Engine/Serialization/Kinds.h"
#include "Scripts/UI/Expeditions/Inventory/InventoryPanel.h"
#include "Scripts/UI/Expeditions/Inventory/InventoryTab.h"
#include "Scripts/UI/Expeditions/Inventory/InventoryUIItem.h"
#include "Scripts/UI/Expeditions/Inventory/ItemInfo.h"

namespace lk {
namespace {

const KindList<InventoryPanel, InventoryTab, InventoryUIItem, ItemInfo> kKinds;

}  // namespace
}  // namespace lk
