/*
 * Names the shop's panel and its information block in one KindList.
 */
#include "Engine/Serialization/Kinds.h"
#include "Scripts/UI/Expeditions/Shop/ItemShopPanel.h"
#include "Scripts/UI/Expeditions/Shop/ShopItemInfoPart.h"

namespace lk {
namespace {

const KindList<ItemShopPanel, ShopItemInfoPart> kKinds;

}  // namespace
}  // namespace lk
