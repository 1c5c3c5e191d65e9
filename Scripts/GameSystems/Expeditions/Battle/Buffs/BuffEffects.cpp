/*
 * Carries out what a buff does when it fires. Each effect takes its numbers from the buff and the
 * firing's context, then acts on creatures, on the owner's mana or on the message itself. Effects
 * that write to the message only alter its fields, and the change counts when the message is read
 * afterwards. Those that hit or heal pass on the node group, so that the steps join the same
 * sequence.
 */
#include "Scripts/GameSystems/Expeditions/Battle/Buffs/BuffEffects.h"

#include "Scripts/Cores/Game/MyException.h"
#include "Scripts/GameSystems/Expeditions/Battle/BattleRandom.h"
#include "Scripts/GameSystems/Expeditions/Battle/Buffs/BuffsManager.h"
#include "Scripts/GameSystems/Expeditions/Battle/Nodes/CreatureNodes.h"
#include "Scripts/GameSystems/Expeditions/Visual/NodesGroup.h"

namespace lk {

namespace Buffs {

// The count is worked out anew for each target, after its buff is selected, so earlier changes in
// the loop can influence it. Removal does not read `_count`, which may then stay unset.
void BuffEffect::Apply(CreatureBuff& buff, const TriggeredContext& context, NodesGroup& group) const {
  for (const CreatureModel* creature : GetTarget(buff, context)) {
    const BuffSettings* settings = SelectBuff(*creature);
    // Changes already made stay. If the second of three targets has no buff of the type, the first
    // is changed and the third is left alone.
    if (!settings) return;
    if (_logic == Logic::Remove) {
      creature->Buffs().RemoveBuff(settings);
    } else {
      creature->Buffs().ChangeCount(settings, context.Source, Required(_count).GetValueInt(buff, context));
    }
    group.Append<BuffChanges>(*creature);
  }
}

// A random choice takes one draw for each buff of the type on that creature, while a specific one
// takes none. Extra calls would therefore shift the draws that follow.
const BuffSettings* BuffEffect::SelectBuff(const CreatureModel& creature) const {
  if (_buffSelectionLogic == BuffSelectionLogic::Specific) return _buff.Get();
  return PickByDraws(creature.Buffs().OfType(_buffType), creature.GetRandom());
}

void BuffEffect::Describe(Fields& fields) {
  TargetBuff::Describe(fields);
  fields("_logic", _logic);
  fields("_buffSelectionLogic", _buffSelectionLogic);
  fields("_buffType", _buffType);
  fields("_buff", _buff);
  fields("_count", _count);
}

// The conditions are checked once, before the first action, so what an action changes cannot stop
// the later ones. An exception from a condition is not caught here and ends the whole effect.
void BuffConditionalAction::Apply(CreatureBuff& buff, const TriggeredContext& context, NodesGroup& group) const {
  if (!ConditionsPass(_logic, _conditions, buff, context)) return;
  for (const auto& action : _actions) {
    try {
      Required(action).Apply(buff, context, group);
    } catch (const std::exception& error) {
      MyException::HandledException(error, &buff.Settings());
    }
  }
}

void BuffConditionalAction::Describe(Fields& fields) {
  fields("_logic", _logic);
  fields("_conditions", _conditions);
  fields("_actions", _actions);
}

// Adds to the field, so several such effects on one hit accumulate. The value is not rounded down:
// 0.5 stays 0.5. Any other kind of message is left untouched.
void ChangeDmgEffect::Apply(CreatureBuff& buff, const TriggeredContext& context, NodesGroup& /*group*/) const {
  if (auto* hit = context.MessageAs<BeforeHitMessage>())
    (_logic == Logic::Flat ? hit->Flat : hit->Mult) += Required(_value).GetValue(buff, context);
}

void ChangeDmgEffect::Describe(Fields& fields) {
  fields("_logic", _logic);
  fields("_value", _value);
}

void DamageEffect::Apply(CreatureBuff& buff, const TriggeredContext& context, NodesGroup& group) const {
  // Rounded down before the test, so 0.9 becomes 0 and there is no hit. The amount is computed
  // once and is the same for all targets.
  const int damage = Required(_value).GetValueInt(buff, context);
  if (damage <= 0) return;
  // `_purePart` is read only when `_hasPure` is set and may otherwise be empty.
  const int pure = _hasPure ? Required(_purePart).GetValueInt(buff, context) : 0;
  for (CreatureModel* target : GetTarget(buff, context))
    target->DealDamage(buff.Caster(), damage, pure, _tags, group, &context);
}

void DamageEffect::Describe(Fields& fields) {
  TargetBuff::Describe(fields);
  fields("_value", _value);
  fields("_hasPure", _hasPure);
  fields("_purePart", _purePart);
  fields("_tags", _tags);
}

// The amount is computed once for all targets and passed on even when it is zero or negative.
void HealEffect::Apply(CreatureBuff& buff, const TriggeredContext& context, NodesGroup& group) const {
  const int amount = Required(_value).GetValueInt(buff, context);
  for (CreatureModel* target : GetTarget(buff, context)) target->DealHeal(buff.Caster(), amount, group);
}

void HealEffect::Describe(Fields& fields) {
  TargetBuff::Describe(fields);
  fields("_value", _value);
}

// Narrows in two steps: `Candidates` names the group, then `SelectByLogic` picks from it. The
// amount is computed before either step.
void DealDamage::Apply(CreatureBuff& buff, const TriggeredContext& context, NodesGroup& group) const {
  const int amount = Required(_value).GetValueInt(buff, context);
  for (CreatureModel* target :
       BuffTargetExt::SelectByLogic(buff, BuffTargetExt::GetTarget(Candidates(), buff, context), _logic)) {
    target->DealDamage(buff.Owner(), amount, 0, {}, group, &context);
  }
}

BuffTarget DealDamage::Candidates() const {
  switch (_target) {
    case Target::Enemies:
      return BuffTarget::Enemies;
    case Target::Self:
      return BuffTarget::Owner;
    case Target::Alies:
      return BuffTarget::Alies;
  }
  ThrowUnknown(_target);
}

void DealDamage::Describe(Fields& fields) {
  fields("_target", _target);
  fields("_logic", _logic);
  fields("_value", _value);
  fields("_hasPure", _hasPure);
  fields("_purePart", _purePart);
}

// Throws `std::bad_cast` for any message but the addition of a buff. The new count replaces the
// old one, and a buff without a counter keeps what it had.
void ChangeBuffCount::Apply(CreatureBuff& buff, const TriggeredContext& context, NodesGroup& /*group*/) const {
  auto& addition = context.RequireMessage<OnAddBuffMessage>();
  if (addition.Buff->HasCounter()) addition.Count = Required(_count).GetValueInt(buff, context);
}

void ChangeBuffCount::Describe(Fields& fields) { fields("_count", _count); }

// Only sets the flag, so effects that run after it still run. Another kind of message throws
// `std::bad_cast`.
void BreakBuffAction::Apply(CreatureBuff& /*buff*/, const TriggeredContext& context, NodesGroup& /*group*/) const {
  context.RequireMessage<OnAddBuffMessage>().IsBreak = true;
}

// Acts on the buff's owner, not on the target of the hit. An owner without a `PlayerAI` part has
// no mana, and the value is then not computed.
void BuffManaAction::Apply(CreatureBuff& buff, const TriggeredContext& context, NodesGroup& /*group*/) const {
  if (const auto player = buff.Owner().GetPart<PlayerAI>())
    player->ChangeMana(_logic, Required(_value).GetValueInt(buff, context));
}

void BuffManaAction::Describe(Fields& fields) {
  fields("_logic", _logic);
  fields("_value", _value);
}

void ManaAction::Apply(CreatureBuff& buff, const TriggeredContext& context, NodesGroup& /*group*/) const {
  const auto player = buff.Owner().GetPart<PlayerAI>();
  if (!player) return;
  switch (_logic) {
    case Logic::Change:
      return player->ChangeMana(Required(_value).GetValueInt(buff, context));
    case Logic::Set:
      return player->SetMana(Required(_value).GetValueInt(buff, context));
    // Does not read `_value`, which may stay unset. Mana 0 becomes 1, and a full 2 stays 2.
    case Logic::Max:
      return player->ChangeMana(PlayerAI::EveryTurnMana());
  }
  ThrowUnknown(_logic);
}

void ManaAction::Describe(Fields& fields) {
  fields("_logic", _logic);
  fields("_value", _value);
}

}  // namespace Buffs

}  // namespace lk
