/*
 * Lists the concrete progression effects together with the two kinds of equipment asset, in a
 * constant that no code here reads after its construction.
 */
#include "Engine/Serialization/Kinds.h"
#include "Scripts/GameSystems/Expeditions/Equipment/PlayerEquipment.h"
#include "Scripts/GameSystems/Expeditions/Equipment/ProgressionEffects.h"
#include "Scripts/GameSystems/Expeditions/Equipment/ShopItemsCollection.h"

namespace lk {
namespace {

const KindList<BattleBuff, ChangeCamp, ChangeDeckCost, ChangeDeckSize, ChangeHandSize, ChangeHealth, ChangeInventory,
               ChangeStartHandSize, PlayerEquipment, ShopItemsCollection>
    kKinds;

}  // namespace
}  // namespace lk
