/*
 * Declares the tests that gate conditional card effects, all behind the single IsPass of
 * IJourneyBattleCondition. Each is set up through its serialized fields and keeps no result
 * between calls, so the same condition can be asked for one creature after another.
 */
#pragma once

#include "Scripts/Framework/MathClass.h"
#include "Scripts/GameSystems/Expeditions/Cards/CardValues.h"

namespace lk {

namespace Cards {

// Tests whether a creature carries one tag, or that it does not.
class TagConditions final : public IJourneyBattleCondition {
 public:
  enum class Logic { Has, HasNot };

  bool IsPass(const UseItemContext& context, CreatureModel& target) const override;
  void Describe(Fields& fields) override;

 private:
  // Unless set otherwise, it is the caster who is tested, not the card's target; the buff and
  // health conditions start the same way.
  BattleTarget _target = BattleTarget::Caster;
  Logic _logic = Logic::Has;
  Asset<GameTag> _tag;
};

/// Compares two values; a missing one counts as 0.
class ValueCountCondition final : public IJourneyBattleCondition {
 public:
  bool IsPass(const UseItemContext& context, CreatureModel& target) const override;
  void Describe(Fields& fields) override;

 private:
  // The number under test; _targetValue is what it is measured against. Both are computed for the
  // card's target.
  Value _checkedValue = One();
  MathEqualityLogic _logic = MathEqualityLogic::Has;
  Value _targetValue = One();
};

/// Tests a creature's count of one buff.
class BuffConditions final : public IJourneyBattleCondition {
 public:
  bool IsPass(const UseItemContext& context, CreatureModel& target) const override;
  void Describe(Fields& fields) override;

 private:
  Asset<BuffSettings> _buff;
  BattleTarget _target = BattleTarget::Caster;
  MathEqualityLogic _equalityLogic = MathEqualityLogic::Has;
  // Needed only by logics that compare with a number; the others never evaluate it.
  Value _targetValue = One();
};

/// A flag that the whole battle shares; false without an asset.
class ScriptableBool final : public IJourneyBattleCondition {
 public:
  bool IsPass(const UseItemContext& context, CreatureModel& target) const override;
  void Describe(Fields& fields) override;

 private:
  // Serves as the key under which the battle's shared values are looked up; the flag's state is
  // read from there.
  Asset<ScriptableBoolValue> _value;
};

// Tests the health of the caster or the target, in points or in percent.
class HealthCondition final : public IJourneyBattleCondition {
 public:
  enum class ValueLogic { Percent, Num };

  bool IsPass(const UseItemContext& context, CreatureModel& target) const override;
  void Describe(Fields& fields) override;

 private:
  BattleTarget _target = BattleTarget::Caster;
  MathEqualityLogic _logic = MathEqualityLogic::Has;
  // Has to match the scale of _value: a 50 means fifty points with Num and half the health with
  // Percent.
  ValueLogic _valueLogic = ValueLogic::Num;
  Value _value = One();
};

}  // namespace Cards

}  // namespace lk
