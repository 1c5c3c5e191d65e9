/*
 * Works out the numbers that card effects use, from the context of the use and a target creature.
 * Values nest: formulas, choices and conditional values pass the same context and target on to
 * other values, down to plain numbers or figures read from the battle. No result is kept here, so
 * a second evaluation can differ once the battle has changed.
 */
#include "Scripts/GameSystems/Expeditions/Cards/CardValues.h"

#include "Scripts/GameSystems/Expeditions/Battle/BattleModel.h"
#include "Scripts/GameSystems/Expeditions/Battle/Buffs/BuffsManager.h"

namespace lk {

namespace Cards {

float ActionMathematics::GetValue(const UseItemContext& context, CreatureModel& target) const {
  return _formula.Evaluate(context, target);
}

void ActionMathematics::Describe(Fields& fields) { _formula.Describe(fields); }

void ActionMathematincsSO::Describe(Fields& fields) { fields("_mathematics", _mathematics); }

// Passes on the caller's own context and target, so one shared formula can give each card a
// different result.
float ScriptableMath::GetValue(const UseItemContext& context, CreatureModel& target) const {
  return _scriptable->Mathematics().GetValue(context, target);
}

void ScriptableMath::Describe(Fields& fields) { fields("_scriptable", _scriptable); }

// The side is that of the creature Choose picks, but the battle is reached through the target.
float AllyCount::GetValue(const UseItemContext& context, CreatureModel& target) const {
  return static_cast<float>(target.Battle()->GetAlliesFor(Choose(_allyFor, context, target)).size());
}

void AllyCount::Describe(Fields& fields) { fields("_allyFor", _allyFor); }

float BuffCount::GetValue(const UseItemContext& context, CreatureModel& target) const {
  return static_cast<float>(Choose(_target, context, target).Buffs().GetCount(_buff.Get()));
}

void BuffCount::Describe(Fields& fields) {
  fields("_buff", _buff);
  fields("_target", _target);
}

float ConditionValue::GetValue(const UseItemContext& context, CreatureModel& target) const {
  // A failed check ends here, so _true is neither evaluated nor required. An empty list therefore
  // gives 0 under Any.
  if (!ConditionsPass(_logic, _conditions, context, target)) return 0;
  return static_cast<float>(Required(_true).GetValueInt(context, target));
}

void ConditionValue::Describe(Fields& fields) {
  fields("_logic", _logic);
  fields("_conditions", _conditions);
  fields("_true", _true);
}

float MinMaxValue::GetValue(const UseItemContext& context, CreatureModel& target) const {
  return _choice.Evaluate(context, target);
}

void MinMaxValue::Describe(Fields& fields) { _choice.Describe(fields); }

float HealthValue::GetValue(const UseItemContext& context, CreatureModel& target) const {
  return Choose(_target, context, target).MeasureHealth(_valueType);
}

void HealthValue::Describe(Fields& fields) {
  fields("_target", _target);
  fields("_valueType", _valueType);
}

}  // namespace Cards

}  // namespace lk
