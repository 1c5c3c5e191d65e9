/*
 * Defines the kinds of number that an author can put into a value field, behind one interface that
 * takes a use context and a target and returns a float. Some hold a number or read one from a
 * creature or the battle's shared values; others combine or gate further values, so that they form
 * trees. Describe fills the fields, and evaluation leaves them unchanged.
 */
#pragma once

#include "Engine/Assets/Asset.h"
#include "Scripts/Framework/Values/ScriptableValues.h"
#include "Scripts/GameSystems/Expeditions/Battle/CreatureModel.h"
#include "Scripts/GameSystems/Expeditions/Cards/CardContracts.h"
#include "Scripts/GameSystems/Expeditions/Cards/Operation.h"

namespace lk {

class BuffSettings;

namespace Cards {

using Value = std::shared_ptr<IActionContextValue>;

/// A plain number.
class SimpleActionValue final : public IActionContextValue {
 public:
  float GetValue(const UseItemContext& /*context*/, CreatureModel& /*target*/) const override { return _value; }
  void Describe(Fields& fields) override { fields("_value", _value); }

 private:
  float _value = 1;
};

/// What most value fields hold until the author says otherwise.
inline Value One() { return std::make_shared<SimpleActionValue>(); }

// A start value and operations taken in order, without precedence: start 2, Sum 3, Multiply 4
// gives (2 + 3) * 4 = 20, not 14. A missing start value or operand throws.
class ActionMathematics final : public IActionContextValue {
 public:
  float GetValue(const UseItemContext& context, CreatureModel& target) const override;
  void Describe(Fields& fields) override;

 private:
  Formula<IActionContextValue> _formula;
};

/// A formula that several cards share.
class ActionMathematincsSO final : public DataAsset {
 public:
  const ActionMathematics& Mathematics() const { return _mathematics; }
  void Describe(Fields& fields) override;

 private:
  ActionMathematics _mathematics;
};

// Points at a shared formula instead of holding its own, so a change to that asset reaches each
// value that refers to it.
class ScriptableMath final : public IActionContextValue {
 public:
  float GetValue(const UseItemContext& context, CreatureModel& target) const override;
  void Describe(Fields& fields) override;

 private:
  Asset<ActionMathematincsSO> _scriptable;
};

/// The creatures on one side, the chosen one included.
class AllyCount final : public IActionContextValue {
 public:
  float GetValue(const UseItemContext& context, CreatureModel& target) const override;
  void Describe(Fields& fields) override;

 private:
  BattleTarget _allyFor = BattleTarget::Caster;
};

// The count of one buff on the chosen creature, which is the caster unless _target says otherwise.
class BuffCount final : public IActionContextValue {
 public:
  float GetValue(const UseItemContext& context, CreatureModel& target) const override;
  void Describe(Fields& fields) override;

 private:
  Asset<BuffSettings> _buff;
  BattleTarget _target = BattleTarget::Caster;
};

/// A rounded value when the conditions pass, else 0.
class ConditionValue final : public IActionContextValue {
 public:
  float GetValue(const UseItemContext& context, CreatureModel& target) const override;
  void Describe(Fields& fields) override;

 private:
  Quantifier _logic = Quantifier::All;
  Authored<IJourneyBattleCondition> _conditions;
  Value _true;
};

// Both values are evaluated whichever is returned, so both must be present. Min acts as a ceiling:
// against a fixed 5, a value of 8 gives 5 and 3 stays 3.
class MinMaxValue final : public IActionContextValue {
 public:
  float GetValue(const UseItemContext& context, CreatureModel& target) const override;
  void Describe(Fields& fields) override;

 private:
  MinMax<IActionContextValue> _choice;
};

/// A number that the whole battle shares; 0 without an asset.
template <class TAsset>
class AScriptableNumber : public IActionContextValue {
 public:
  float GetValue(const UseItemContext& context, CreatureModel& /*target*/) const final {
    // The asset is the key into the battle's shared values; without one the lookup is skipped.
    return _value ? static_cast<float>(context.Source.GlobalValues().GetData(_value).Value()) : 0;
  }
  void Describe(Fields& fields) final { fields("_value", _value); }

 private:
  Asset<TAsset> _value;
};

// A float holds each whole number exactly only up to 16,777,216; a larger one may be rounded.
class ScriptableInt final : public AScriptableNumber<ScriptableIntValue> {};
class ScriptableFloat final : public AScriptableNumber<ScriptableFloatValue> {};

// By default this reads the caster's current health, not the target's.
class HealthValue final : public IActionContextValue {
 public:
  float GetValue(const UseItemContext& context, CreatureModel& target) const override;
  void Describe(Fields& fields) override;

 private:
  BattleTarget _target = BattleTarget::Caster;
  HealthMeasure _valueType = HealthMeasure::Current;
};

}  // namespace Cards

}  // namespace lk
