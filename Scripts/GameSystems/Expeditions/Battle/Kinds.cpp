/*
 * Gathers the battle's settings classes, its creatures and reward groups among them, as template
 * arguments of one `KindList` constant.
 */
#include "Engine/Serialization/Kinds.h"
#include "Scripts/GameSystems/Expeditions/Battle/ExpeditionBattleSettings.h"
#include "Scripts/GameSystems/Expeditions/Battle/ReceiptGroupSettings.h"

namespace lk {

namespace {

const KindList<BattleAICreature, BattlePlayerCreature, CardsRewardGroup, LootItemsRewardGroup, ReceiptGroupSettings,
               ExpeditionBattleSettings>
    kKinds;

}  // namespace

}  // namespace lk
