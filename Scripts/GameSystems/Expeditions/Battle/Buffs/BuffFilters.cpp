/*
 * Answers whether a buff's firing may go on, from the buff, the creatures around it and the
 * message that set it off. The filters only read, and the small helpers at the top share the
 * handling of polarity, target numbers and tags. A message of the wrong kind usually makes the
 * answer false whatever the polarity, but `HitTag` throws instead.
 */
#include "Scripts/GameSystems/Expeditions/Battle/Buffs/BuffFilters.h"

#include "Scripts/Framework/Collections/SystemExtentions.h"
#include "Scripts/GameSystems/Expeditions/Battle/Buffs/BuffsManager.h"
#include "Scripts/GameSystems/Expeditions/Cards/CardItem.h"

namespace lk {

namespace Buffs {
namespace {

// Returns the fact itself for `Is` and its opposite otherwise.
bool Answer(Polarity polarity, bool fact) { return fact == (polarity == Polarity::Is); }

// The value is read only for comparisons that need one, so it may stay unset for the rest. The 0
// then just fills the argument.
int TargetValueFor(MathEqualityLogic logic, const Value& value, const CreatureBuff& buff,
                   const TriggeredContext& context) {
  return MathClass::NeedsTargetValue(logic) ? Required(value).GetValueInt(buff, context) : 0;
}

// The quantifier runs over the wanted tags, not the present ones. With A and B wanted and A and C
// present, `Any` holds and `All` does not.
bool HasTags(GameTags present, Quantifier quantifier, GameTags wanted) {
  return Holds(quantifier, wanted, [&](const Asset<GameTag>& tag) { return Contains(present, tag); });
}

}  // namespace

bool BuffConditions::IsPass(const CreatureBuff& buff, const TriggeredContext& context) const {
  const int targetValue = TargetValueFor(_equalityLogic, _targetValue, buff, context);
  return Holds(_logic, BuffTargetExt::GetTarget(_target, buff, context), [&](const CreatureModel* creature) {
    // The wanted number comes before the measured one here and in the other filters. Swapping them
    // would turn an unequal comparison around.
    return MathClass::IsPass(_equalityLogic, targetValue, creature->Buffs().GetCount(_buff.Get()));
  });
}

void BuffConditions::Describe(Fields& fields) {
  fields("_buff", _buff);
  fields("_target", _target);
  fields("_logic", _logic);
  fields("_equalityLogic", _equalityLogic);
  fields("_targetValue", _targetValue);
}

bool ScriptableBool::IsPass(const CreatureBuff& buff, const TriggeredContext& /*context*/) const {
  // An unset `_value` answers false before the lookup is tried.
  return _value && buff.Owner().GlobalValues().GetData(_value).Value();
}

void ScriptableBool::Describe(Fields& fields) { fields("_value", _value); }

bool HitTag::IsPass(const CreatureBuff& /*buff*/, const TriggeredContext& context) const {
  // The negative logic reverses the whole answer. If `All` asks for A and B and the hit has only
  // A, the tags do not hold, so the negative form passes although A is there.
  return HasTags(context.RequireMessage<IHitMessage>().Tags, _countLogic, _tags) == (_logic == Logic::IsHas);
}

void HitTag::Describe(Fields& fields) {
  fields("_logic", _logic);
  fields("_countLogic", _countLogic);
  fields("_tags", _tags);
}

bool IsDmgValue::IsPass(const CreatureBuff& buff, const TriggeredContext& context) const {
  const auto* hit = context.MessageAs<IHitMessage>();
  // An unset target value counts as 0. A message that is no hit fails, without an exception.
  return hit &&
         MathClass::IsPass(_equalityLogic, _targetValue ? _targetValue->GetValueInt(buff, context) : 0, hit->Dmg);
}

void IsDmgValue::Describe(Fields& fields) {
  fields("_equalityLogic", _equalityLogic);
  fields("_targetValue", _targetValue);
}

bool ACreatureIs::IsPass(const CreatureBuff& buff, const TriggeredContext& context) const {
  const CreatureModel& checked = _target == CheckTarget::Source ? context.Source : context.Target;
  const CreatureModel& expected = _restrict == RestrictLogic::Caster ? buff.Caster() : buff.Owner();
  // Compares addresses, so it asks for the very same creature, not for an equal one.
  return Answer(_logic, &checked == &expected);
}

void ACreatureIs::Describe(Fields& fields) {
  fields("_target", _target);
  fields("_logic", _logic);
  fields("_restrict", _restrict);
}

bool EffectCreatureIs::IsPass(const CreatureBuff& buff, const TriggeredContext& context) const {
  // The message must carry a source and a target of its own. Otherwise the answer is false, even
  // under the negative polarity.
  return context.MessageAs<ISourceTargetMessage>() && ACreatureIs::IsPass(buff, context);
}

// For a hit caused by a card, with `_target` set to `Buff`, the fact is false, so `Is` fails and
// the negative polarity passes. A null reason matches neither cast and throws.
bool EffectReasonIs::IsPass(const CreatureBuff& /*buff*/, const TriggeredContext& context) const {
  const auto* message = context.MessageAs<IHaveReason>();
  if (!message) return false;
  if (dynamic_cast<const UseItemContext*>(message->Reason)) return Answer(_logic, _target == Target::Card);
  if (dynamic_cast<const TriggeredContext*>(message->Reason)) return Answer(_logic, _target == Target::Buff);
  throw std::out_of_range("The hit was caused by neither a card nor a buff");
}

void EffectReasonIs::Describe(Fields& fields) {
  fields("_target", _target);
  fields("_logic", _logic);
}

bool HealthFilter::IsPass(const CreatureBuff& buff, const TriggeredContext& context) const {
  const CreatureList creatures = BuffTargetExt::GetTarget(_target, buff, context);
  // Only the first creature is judged, and without one the filter fails whatever the comparison.
  if (creatures.empty()) return false;
  const int health =
      _valueLogic == ValueLogic::Percent ? creatures.front()->HealthPercent() : creatures.front()->Health();
  return MathClass::IsPass(_logic, TargetValueFor(_logic, _value, buff, context), health);
}

void HealthFilter::Describe(Fields& fields) {
  fields("_target", _target);
  fields("_logic", _logic);
  fields("_valueLogic", _valueLogic);
  fields("_value", _value);
}

bool IsBuffType::IsPass(const CreatureBuff& /*buff*/, const TriggeredContext& context) const {
  const auto* addition = context.MessageAs<OnAddBuffMessage>();
  return addition && addition->Buff->GetBuffType() == _buff;
}

void IsBuffType::Describe(Fields& fields) { fields("_buff", _buff); }

bool IsSpecificBuff::IsPass(const CreatureBuff& /*buff*/, const TriggeredContext& context) const {
  const auto* addition = context.MessageAs<OnAddBuffMessage>();
  // An empty list matches nothing, so the filter then fails.
  return addition &&
         std::ranges::any_of(_buff, [&](const auto& listed) { return addition->Buff->Equals(listed.Get()); });
}

void IsSpecificBuff::Describe(Fields& fields) { fields("_buff", _buff); }

bool CardTag::IsPass(const CreatureBuff& /*buff*/, const TriggeredContext& context) const {
  const auto* use = context.MessageAs<UseCardMessage>();
  // Any logic other than `All` is treated as `Any`.
  return use && HasTags(use->Card->Item().CardTags(), _logic == Logic::All ? Quantifier::All : Quantifier::Any, _tags);
}

void CardTag::Describe(Fields& fields) {
  fields("_logic", _logic);
  fields("_tags", _tags);
}

bool CardTypeFilter::IsPass(const CreatureBuff& /*buff*/, const TriggeredContext& context) const {
  const auto* use = context.MessageAs<UseCardMessage>();
  // The polarity covers the card type only, so a message that is no card use fails either way.
  // With an empty list `Is` fails and the negative polarity passes for each card.
  return use && Answer(_logic, Contains(_cardType, use->Card->PlayerItem()->GetCardType()));
}

void CardTypeFilter::Describe(Fields& fields) {
  fields("_logic", _logic);
  fields("_cardType", _cardType);
}

}  // namespace Buffs

}  // namespace lk
