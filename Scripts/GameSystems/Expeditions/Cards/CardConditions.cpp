/*
 * Answers yes or no questions about a creature or the battle for conditional card effects, without
 * changing the creature itself. Most of them choose caster or target, read one number from that
 * creature and hand it to MathClass together with a reference value. That reference is computed
 * for the card's target, even when the caster is the one being tested.
 */
#include "Scripts/GameSystems/Expeditions/Cards/CardConditions.h"

#include "Scripts/Framework/Collections/SystemExtentions.h"
#include "Scripts/GameSystems/Expeditions/Battle/Buffs/BuffsManager.h"

namespace lk {

namespace Cards {
namespace {

int TargetValueFor(MathEqualityLogic logic, const Value& value, const UseItemContext& context, CreatureModel& target) {
  // Logics that compare with nothing get 0, and the value is not evaluated, so it may be left
  // unset for them.
  return MathClass::NeedsTargetValue(logic) ? Required(value).GetValueInt(context, target) : 0;
}

}  // namespace

bool TagConditions::IsPass(const UseItemContext& context, CreatureModel& target) const {
  // Comparing two booleans covers both logics: Has passes when the tag is found, and HasNot passes
  // when it is not, since false == false.
  return Contains(Choose(_target, context, target).Tags(), _tag) == (_logic == Logic::Has);
}

void TagConditions::Describe(Fields& fields) {
  fields("_target", _target);
  fields("_logic", _logic);
  fields("_tag", _tag);
}

bool ValueCountCondition::IsPass(const UseItemContext& context, CreatureModel& target) const {
  const auto read = [&](const Value& value) { return value ? value->GetValueInt(context, target) : 0; };
  // The reference goes first and the tested number second, as in the other calls here; swapping
  // them would turn a greater or less test around.
  return MathClass::IsPass(_logic, read(_targetValue), read(_checkedValue));
}

void ValueCountCondition::Describe(Fields& fields) {
  fields("_checkedValue", _checkedValue);
  fields("_logic", _logic);
  fields("_targetValue", _targetValue);
}

bool BuffConditions::IsPass(const UseItemContext& context, CreatureModel& target) const {
  const int count = Choose(_target, context, target).Buffs().GetCount(_buff.Get());
  return MathClass::IsPass(_equalityLogic, TargetValueFor(_equalityLogic, _targetValue, context, target), count);
}

void BuffConditions::Describe(Fields& fields) {
  fields("_buff", _buff);
  fields("_target", _target);
  fields("_equalityLogic", _equalityLogic);
  fields("_targetValue", _targetValue);
}

bool ScriptableBool::IsPass(const UseItemContext& context, CreatureModel& /*target*/) const {
  // The null check comes first, so the shared values are not asked about a missing asset. They are
  // reached through the caster, whoever the target is.
  return _value && context.Source.GlobalValues().GetData(_value).Value();
}

void ScriptableBool::Describe(Fields& fields) { fields("_value", _value); }

bool HealthCondition::IsPass(const UseItemContext& context, CreatureModel& target) const {
  const CreatureModel& creature = Choose(_target, context, target);
  // Percent or points decides the unit in which the reference value has to be written.
  const int health = _valueLogic == ValueLogic::Percent ? creature.HealthPercent() : creature.Health();
  return MathClass::IsPass(_logic, TargetValueFor(_logic, _value, context, target), health);
}

void HealthCondition::Describe(Fields& fields) {
  fields("_target", _target);
  fields("_logic", _logic);
  fields("_valueLogic", _valueLogic);
  fields("_value", _value);
}

}  // namespace Cards

}  // namespace lk
