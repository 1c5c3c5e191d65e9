/*
 * Lists the concrete types of card data in four groups: assets, values, actions and conditions.
 * The lists are constants that no code here reads, so their work lies in being constructed. The
 * template AScriptableNumber is absent, and its two final classes are listed in its place.
 */
#include "Engine/Serialization/Kinds.h"
#include "Scripts/GameSystems/Expeditions/Cards/AICard.h"
#include "Scripts/GameSystems/Expeditions/Cards/CardActions.h"
#include "Scripts/GameSystems/Expeditions/Cards/CardConditions.h"
#include "Scripts/GameSystems/Expeditions/Cards/CardSettings.h"

namespace lk {

namespace Cards {
namespace {

const KindList<GameTag, CardSettings, AICard, BuffNameProvider, ActionMathematincsSO> kAssets;
const KindList<SimpleActionValue, ActionMathematics, ScriptableMath, AllyCount, BuffCount, ConditionValue, MinMaxValue,
               ScriptableInt, ScriptableFloat, HealthValue>
    kValues;
const KindList<DamageAction, HealAction, BuffAction, RemoveBuff, RndAction, ConditionalAction, SummonCreature,
               ManaAction, ShowPhrase, SetAIIntention>
    kActions;
const KindList<TagConditions, ValueCountCondition, BuffConditions, ScriptableBool, HealthCondition> kConditions;

}  // namespace
}  // namespace Cards

}  // namespace lk
