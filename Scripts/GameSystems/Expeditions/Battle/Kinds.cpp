#include "Engine/Serialization/Kinds.h"
#include "Scripts/GameSystems/Expeditions/Battle/ExpeditionBattleSettings.h"

namespace lk {

namespace {

const KindList<BattleAICreature, BattlePlayerCreature, CardsRewardGroup, LootItemsRewardGroup, ExpeditionBattleSettings>
    kKinds;

}  // namespace

}  // namespace lk
