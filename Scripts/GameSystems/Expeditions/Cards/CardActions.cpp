/*
 * Carries out the effects a card can have on a creature. Each Invoke picks the creature to act on,
 * computes its numbers from the context and changes the battle model. Effects that have something
 * to show pass context.Group along or add a step to it, so they need a context with a group.
 * Previews take another path: FillIntentionInfo only adds to the announced numbers and changes no
 * creature. ShowPhrase can also be triggered from a buff, through Apply.
 */
#include "Scripts/GameSystems/Expeditions/Cards/CardActions.h"

#include "Scripts/GameSystems/Expeditions/Battle/BattleModel.h"
#include "Scripts/GameSystems/Expeditions/Battle/BattleRandom.h"
#include "Scripts/GameSystems/Expeditions/Battle/Behaviours/BaseAI.h"
#include "Scripts/GameSystems/Expeditions/Battle/Buffs/BuffsManager.h"
#include "Scripts/GameSystems/Expeditions/Battle/Nodes/CreatureNodes.h"
#include "Scripts/GameSystems/Expeditions/Cards/AICard.h"
#include "Scripts/GameSystems/Expeditions/Visual/NodesGroup.h"

namespace lk {

namespace Cards {

void DamageAction::FillIntentionInfo(const UseItemContext& context, TargetIntentionInfo& info) const {
  // Adds to what is already there, so several damage actions on one card sum up: 4 and then 3
  // announce 7. The sum saturates instead of overflowing.
  info.DmgValue = SaturatingAdd(info.DmgValue, Required(_value).GetValueInt(context, *info.Target));
}

void DamageAction::Invoke(const UseItemContext& context, CreatureModel& target) const {
  const int damage = Required(_value).GetValueInt(context, target);
  // The pure part is evaluated only when switched on, so its value does not matter otherwise.
  const int pure = _hasPure ? Required(_purePart).GetValueInt(context, target) : 0;
  // Only the receiver changes with Self; both amounts were computed for the card's target, and the
  // caster remains the source of the damage.
  CreatureModel& damaged = _effectTarget == EffectTarget::Self ? context.Source : target;
  damaged.DealDamage(context.Source, damage, pure, context.Item.CardTags(), *context.Group, &context);
}

void DamageAction::Describe(Fields& fields) {
  fields("_effectTarget", _effectTarget);
  fields("_value", _value);
  fields("_hasPure", _hasPure);
  fields("_purePart", _purePart);
}

void HealAction::Invoke(const UseItemContext& context, CreatureModel& target) const {
  const int amount = Required(_value).GetValueInt(context, target);
  // Picked after the amount is computed, so healing the caster still uses a number worked out for
  // the target.
  CreatureModel& healed = _target == BattleTarget::Target ? target : context.Source;
  healed.DealHeal(context.Source, amount, *context.Group);
}

void HealAction::Describe(Fields& fields) {
  fields("_target", _target);
  fields("_value", _value);
}

void BuffAction::Invoke(const UseItemContext& context, CreatureModel& target) const {
  CreatureModel& creature = Choose(_target, context, target);
  int change = Required(_count).GetValueInt(context, target);
  if (_logic == BuffActionLogic::Set) {
    // ChangeCount takes a difference, so Set converts the wanted count into one: to reach 3 from 5
    // the change is -2. The current count comes from the creature that holds the buff, which may
    // be the caster, while the wanted one is computed for the target.
    change = SaturatingSubtract(change, creature.Buffs().GetCount(_buff.Get()));
  } else if (_logic != BuffActionLogic::ChangeCount) {
    // Thrown before the buff is touched, so an unknown logic leaves the creature as it was.
    ThrowUnknown(_logic);
  }
  creature.Buffs().ChangeCount(_buff.Get(), context.Source, change);
  context.Group->Append<BuffChanges>(creature);
}

void BuffAction::Describe(Fields& fields) {
  fields("_target", _target);
  fields("_logic", _logic);
  fields("_buff", _buff);
  fields("_count", _count);
}

void RemoveBuff::Invoke(const UseItemContext& context, CreatureModel& target) const {
  CreatureModel& creature = Choose(_target, context, target);
  BuffsManager& buffs = creature.Buffs();
  if (_removeLogic == RemoveLogic::Specific) {
    buffs.RemoveBuff(_buff.Get());
  } else {
    auto candidates = buffs.OfType(_removeType);
    // Putting the candidates in a drawn order first makes taking them from the front a random
    // choice. The draws come from the creature that loses the buffs, not from the caster.
    OrderByDraws(candidates, creature.GetRandom());
    const int left = _countLogic == CountLogic::All ? static_cast<int>(candidates.size())
                                                    : Required(_count).GetValueInt(context, target);
    // A negative count is raised to 0 because take does not accept one, and a count above the
    // number of candidates removes them all. With 5 candidates, -1 removes none, 2 removes two and
    // 9 removes five.
    for (const BuffSettings* buff : candidates | std::views::take(std::max(left, 0))) buffs.RemoveBuff(buff);
  }
  context.Group->Append<BuffChanges>(creature);
}

void RemoveBuff::Describe(Fields& fields) {
  fields("_target", _target);
  fields("_removeLogic", _removeLogic);
  fields("_buff", _buff);
  fields("_removeType", _removeType);
  fields("_countLogic", _countLogic);
  fields("_count", _count);
}

void RndAction::Invoke(const UseItemContext& context, CreatureModel& target) const {
  // One draw from the caster's generator decides for the whole list; the actions in it do not roll
  // separately here.
  const bool isSuccess = RollPercent(context.Source.GetRandom()) < _chance;
  // The actions run in list order on the same target, each seeing what the ones before it changed.
  for (const auto& action : isSuccess ? _successActions : _failActions) Required(action).Invoke(context, target);
}

void RndAction::Describe(Fields& fields) {
  fields("_chance", _chance);
  fields("_successActions", _successActions);
  fields("_failActions", _failActions);
}

void ConditionalAction::Invoke(const UseItemContext& context, CreatureModel& target) const {
  // The conditions are tested once, before the first action, so what the actions change cannot
  // stop the rest halfway.
  if (ConditionsPass(_logic, _conditions, context, target))
    CardItem::SafeInvoke(_actions, context, target, context.Item);
}

void ConditionalAction::Describe(Fields& fields) {
  fields("_logic", _logic);
  fields("_conditions", _conditions);
  fields("_actions", _actions);
}

void SummonCreature::Invoke(const UseItemContext& context, CreatureModel& /*target*/) const {
  // The target plays no part, so each call asks for another creature, even when the calls differ
  // only in their target.
  context.Source.Battle()->SpawnCreature(*_summon, context.Source.Side());
}

void SummonCreature::Describe(Fields& fields) { fields("_summon", _summon); }

void ManaAction::Invoke(const UseItemContext& context, CreatureModel& target) const {
  // For a target without a PlayerAI nothing happens, and the value is not even computed.
  if (const auto player = target.GetPart<PlayerAI>())
    player->ChangeMana(_logic, Required(_value).GetValueInt(context, target));
}

void ManaAction::Describe(Fields& fields) {
  fields("_logic", _logic);
  fields("_value", _value);
}

void ShowPhrase::Invoke(const UseItemContext& context, CreatureModel& target) const {
  TrySay(Choose(_target, context, target), *context.Group);
}

void ShowPhrase::Apply(CreatureBuff& buff, const TriggeredContext& context, NodesGroup& group) const {
  // When the trigger's message brings its own group, the phrase goes there, among the steps of the
  // action that caused it; the group passed in serves only as the fallback.
  const auto* action = context.MessageAs<IHaveNodesMessage>();
  TrySay(buff.Owner(), action ? *action->Group : group);
}

void ShowPhrase::TrySay(const CreatureModel& speaker, NodesGroup& group) const {
  // An empty text is checked first, so it uses up no draw from the speaker's generator.
  if (!_text.empty() && RollPercent(speaker.GetRandom()) <= _chance) group.Join<BattlePhraseNode>(speaker, _text);
}

void ShowPhrase::Describe(Fields& fields) {
  fields("_target", _target);
  fields("_text", _text);
  fields("_chance", _chance);
}

void SetAIIntention::Invoke(const UseItemContext& context, CreatureModel& target) const {
  const auto enemy = target.GetPart<BaseAI>();
  // Both a missing card and a target without a BaseAI make this a no-op, with no step added.
  if (!_intention || !enemy) return;
  // The model gets the new intention first; the step added next is for showing it.
  enemy->SetIntention(*_intention);
  context.Group->Append<UpdateIntentionNode>(target);
}

void SetAIIntention::Describe(Fields& fields) { fields("_intention", _intention); }

}  // namespace Cards

}  // namespace lk
