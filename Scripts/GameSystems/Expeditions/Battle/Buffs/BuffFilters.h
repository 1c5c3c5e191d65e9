/*
 * These classes decide whether a firing of a buff goes on to its effects. Each derives from the
 * interfaces of the triggers that may list it: an `IHitFilter` fits `AfterHit` and `BeforeHit`, an
 * `IUseCardFilter` fits `UseCard`. `TriggerDataOf` gathers the listed filters as plain conditions,
 * and `CreatureBuff::ConditionalInvoke` checks them with `Quantifier::All` before it applies an
 * effect. The settings come in through `Describe`; `IsPass` is const and gets the buff and the
 * firing's context anew each time.
 */
#pragma once

#include "Scripts/Framework/MathClass.h"
#include "Scripts/GameSystems/Expeditions/Battle/Buffs/BuffValues.h"

namespace lk {

// A filter that expects one kind of message fails with any other, unless it says so.
namespace Buffs {

enum class Polarity { Is, IsNot };

/// Tests the count of a buff. Only a `BuffConditionalAction` takes it.
class BuffConditions final : public IBuffCondition {
 public:
  bool IsPass(const CreatureBuff& buff, const TriggeredContext& context) const override;
  void Describe(Fields& fields) override;

 private:
  Asset<BuffSettings> _buff;
  BuffTarget _target = BuffTarget::Owner;
  // `_target` can name a group such as `Enemies`, which yields a list of creatures, so the test
  // needs a quantifier.
  Quantifier _logic = Quantifier::All;
  MathEqualityLogic _equalityLogic = MathEqualityLogic::Has;
  // Holds a plain 1 until `Describe` fills it. `One()` makes a new object on each call, so no two
  // filters share theirs.
  Value _targetValue = One();
};

/// A flag that the whole battle shares. Only a `BuffConditionalAction` takes it.
class ScriptableBool final : public IBuffCondition {
 public:
  bool IsPass(const CreatureBuff& buff, const TriggeredContext& context) const override;
  void Describe(Fields& fields) override;

 private:
  Asset<ScriptableBoolValue> _value;
};

/// Throws for anything but a hit.
class HitTag final : public IHitFilter {
 public:
  enum class Logic { IsHas, IsNot };

  bool IsPass(const CreatureBuff& buff, const TriggeredContext& context) const override;
  void Describe(Fields& fields) override;

 private:
  Logic _logic = Logic::IsHas;
  Quantifier _countLogic = Quantifier::All;
  std::vector<Asset<GameTag>> _tags;
};

class IsDmgValue final : public IHitFilter {
 public:
  bool IsPass(const CreatureBuff& buff, const TriggeredContext& context) const override;
  void Describe(Fields& fields) override;

 private:
  MathEqualityLogic _equalityLogic = MathEqualityLogic::Has;
  // Starts null, unlike the value fields that begin with `One()`.
  Value _targetValue;
};

/// Whether the firing's source or target is the buff's caster or owner.
class ACreatureIs : public virtual IBuffCondition {
 public:
  enum class CheckTarget { Source, Target };
  enum class RestrictLogic { Caster, Owner };

  bool IsPass(const CreatureBuff& buff, const TriggeredContext& context) const override;
  void Describe(Fields& fields) override;

 private:
  // For a message that has no `Source`, `ATrigger` puts the buff's owner in both places of the
  // context, so source and target are then the same creature.
  CheckTarget _target = CheckTarget::Source;
  Polarity _logic = Polarity::Is;
  // The caster is the creature that first added the buff. Another creature that only raises the
  // count of an existing buff does not become its caster.
  RestrictLogic _restrict = RestrictLogic::Caster;
};

// Needs no body: `IBuffCondition` is a virtual base of `ACreatureIs`, so the `IsPass` inherited
// from there also serves the filter interface.
class ContextCreatureIs final : public ACreatureIs, public IBuffActionFilter {};

// Fits the hit triggers and `BeforeArmor`. It replaces the inherited `IsPass` but keeps the
// inherited `Describe`, so it is authored with the same fields as `ContextCreatureIs`.
class EffectCreatureIs final : public ACreatureIs, public IHitFilter, public IArmorFilter {
 public:
  bool IsPass(const CreatureBuff& buff, const TriggeredContext& context) const override;
};

/// Whether a card or a buff dealt the hit.
class EffectReasonIs final : public IHitFilter {
 public:
  enum class Target { Card, Buff };

  bool IsPass(const CreatureBuff& buff, const TriggeredContext& context) const override;
  void Describe(Fields& fields) override;

 private:
  Target _target = Target::Card;
  Polarity _logic = Polarity::Is;
};

/// Of several creatures it looks at the first only.
class HealthFilter final : public IHitFilter, public ITurnFilter, public IBuffActionFilter, public IUseCardFilter {
 public:
  enum class ValueLogic { Num, Percent };

  // One test serves four interfaces, so it must cope with the contexts of every trigger here
  // except `BeforeArmor`.
  bool IsPass(const CreatureBuff& buff, const TriggeredContext& context) const override;
  void Describe(Fields& fields) override;

 private:
  BuffTarget _target = BuffTarget::Owner;
  MathEqualityLogic _logic = MathEqualityLogic::Has;
  ValueLogic _valueLogic = ValueLogic::Num;
  Value _value = One();
};

// Fits `OnBuffAction` only. `BuffsManager::ApplyBuff` sends that message before it touches the
// slot, so the buff in question is not yet added or raised.
class IsBuffType final : public IBuffActionFilter {
 public:
  bool IsPass(const CreatureBuff& buff, const TriggeredContext& context) const override;
  void Describe(Fields& fields) override;

 private:
  BuffType _buff = BuffType::Neutral;
};

class IsSpecificBuff final : public IBuffActionFilter {
 public:
  bool IsPass(const CreatureBuff& buff, const TriggeredContext& context) const override;
  void Describe(Fields& fields) override;

 private:
  // A list, despite the singular name.
  std::vector<Asset<BuffSettings>> _buff;
};

class CardTag final : public IUseCardFilter {
 public:
  enum class Logic { Any, All };

  bool IsPass(const CreatureBuff& buff, const TriggeredContext& context) const override;
  void Describe(Fields& fields) override;

 private:
  // Starts from `Any`, whereas the quantifier of `HitTag` starts from `All`.
  Logic _logic = Logic::Any;
  std::vector<Asset<GameTag>> _tags;
};

class CardTypeFilter final : public IUseCardFilter {
 public:
  bool IsPass(const CreatureBuff& buff, const TriggeredContext& context) const override;
  void Describe(Fields& fields) override;

 private:
  Polarity _logic = Polarity::Is;
  std::vector<CardType> _cardType;
};

}  // namespace Buffs

}  // namespace lk
