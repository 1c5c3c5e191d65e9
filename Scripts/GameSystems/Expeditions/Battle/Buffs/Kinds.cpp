/*
 * Defines one constant KindList for each family of buff building blocks: triggers, values,
 * filters, effects and instant effects. The lists have internal linkage and nothing here reads
 * them, so whatever they do comes from constructing them when the program's statics are
 * initialized.
 */
#include "Engine/Serialization/Kinds.h"
#include "Scripts/GameSystems/Expeditions/Battle/Buffs/BuffEffects.h"
#include "Scripts/GameSystems/Expeditions/Battle/Buffs/BuffFilters.h"
#include "Scripts/GameSystems/Expeditions/Battle/Buffs/BuffTriggers.h"
#include "Scripts/GameSystems/Expeditions/Battle/Buffs/InstantEffects.h"

namespace lk {

namespace Buffs {
namespace {

const KindList<BuffSettings, AfterHit, BeforeHit, BeforeArmor, OnBuffAction, UseCard, RoundEnd, TurnBegin, TurnEnd>
    kTriggers;
const KindList<SimpleBuffValue, ScriptableFloat, ScriptableInt, DmgValueFromMessage, BuffCountFromMessage, MinMaxValue,
               BuffCount, BuffMathematics, HealthValue>
    kValues;
const KindList<BuffConditions, ScriptableBool, HitTag, IsDmgValue, EffectCreatureIs, EffectReasonIs, HealthFilter,
               IsBuffType, IsSpecificBuff, ContextCreatureIs, CardTag, CardTypeFilter>
    kFilters;
const KindList<BuffEffect, BuffConditionalAction, ChangeDmgEffect, DamageEffect, HealEffect, DealDamage,
               ChangeBuffCount, BreakBuffAction, BuffManaAction, ManaAction>
    kEffects;
// These three share the IInstantBuffEffect interface. The list is written by hand, so a new class
// of that family does not enter it by itself.
const KindList<MarkOwnerAsTaunt, ChangeValues, RemoveBuffAction> kInstantEffects;

}  // namespace
}  // namespace Buffs

}  // namespace lk
