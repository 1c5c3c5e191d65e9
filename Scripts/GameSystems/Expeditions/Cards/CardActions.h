#pragma once

#include "Scripts/GameSystems/Expeditions/Battle/Behaviours/PlayerAI.h"
#include "Scripts/GameSystems/Expeditions/Battle/Buffs/BuffContracts.h"
#include "Scripts/GameSystems/Expeditions/Battle/Buffs/BuffSettings.h"
#include "Scripts/GameSystems/Expeditions/Cards/CardValues.h"

namespace lk {

class AICard;
class BattleAICreature;

// An effect's values are always computed for the card's target, also when the effect then acts on the caster.
namespace Cards {

class DamageAction final : public IJourneyBattleAction {
 public:
  enum class EffectTarget { Target, Self };

  void FillIntentionInfo(const UseItemContext& context, TargetIntentionInfo& info) const override;
  void Invoke(const UseItemContext& context, CreatureModel& target) const override;
  void Describe(Fields& fields) override;

 private:
  EffectTarget _effectTarget = EffectTarget::Target;
  Value _value = One();
  bool _hasPure = false;
  Value _purePart = One();
};

class HealAction final : public IJourneyBattleAction {
 public:
  void Invoke(const UseItemContext& context, CreatureModel& target) const override;
  void Describe(Fields& fields) override;

 private:
  BattleTarget _target = BattleTarget::Target;
  Value _value = One();
};

/// Adds, raises or lowers a buff.
class BuffAction final : public IJourneyBattleAction {
 public:
  void Invoke(const UseItemContext& context, CreatureModel& target) const override;
  void Describe(Fields& fields) override;

 private:
  BattleTarget _target = BattleTarget::Target;
  BuffActionLogic _logic = BuffActionLogic::ChangeCount;
  Asset<BuffSettings> _buff;
  Value _count = One();
};

/// Removes one buff whatever its count, or some of one type at random.
class RemoveBuff final : public IJourneyBattleAction {
 public:
  enum class RemoveLogic { Specific, ByType };
  enum class CountLogic { Count, All };

  void Invoke(const UseItemContext& context, CreatureModel& target) const override;
  void Describe(Fields& fields) override;

 private:
  BattleTarget _target = BattleTarget::Caster;
  RemoveLogic _removeLogic = RemoveLogic::Specific;
  Asset<BuffSettings> _buff;
  BuffType _removeType = BuffType::Neutral;
  CountLogic _countLogic = CountLogic::Count;
  Value _count = One();
};

/// Runs one of two lists. An action that throws ends its list.
class RndAction final : public IJourneyBattleAction {
 public:
  void Invoke(const UseItemContext& context, CreatureModel& target) const override;
  void Describe(Fields& fields) override;

 private:
  int _chance = 1;
  Authored<IJourneyBattleAction> _successActions;
  Authored<IJourneyBattleAction> _failActions;
};

class ConditionalAction final : public IJourneyBattleAction {
 public:
  void Invoke(const UseItemContext& context, CreatureModel& target) const override;
  void Describe(Fields& fields) override;

 private:
  Quantifier _logic = Quantifier::All;
  Authored<IJourneyBattleCondition> _conditions;
  Authored<IJourneyBattleAction> _actions;
};

/// Brings a creature in on the caster's side, if there is room.
class SummonCreature final : public IJourneyBattleAction {
 public:
  void Invoke(const UseItemContext& context, CreatureModel& target) const override;
  void Describe(Fields& fields) override;

 private:
  Asset<BattleAICreature> _summon;
};

/// Changes a squad member's mana; enemies have none.
class ManaAction final : public IJourneyBattleAction {
 public:
  void Invoke(const UseItemContext& context, CreatureModel& target) const override;
  void Describe(Fields& fields) override;

 private:
  ManaLogic _logic = ManaLogic::Increase;
  Value _value;
};

/// Lets a creature say something. In a buff, the speaker is the buff's owner.
class ShowPhrase final : public IJourneyBattleAction, public IHitEffect, public ITurnEffect {
 public:
  void Invoke(const UseItemContext& context, CreatureModel& target) const override;
  void Apply(CreatureBuff& buff, const TriggeredContext& context, NodesGroup& group) const override;
  void Describe(Fields& fields) override;

 private:
  void TrySay(const CreatureModel& speaker, NodesGroup& group) const;

  BattleTarget _target = BattleTarget::Caster;
  std::string _text;
  int _chance = 100;
};

/// Replaces what an enemy has announced.
class SetAIIntention final : public IJourneyBattleAction {
 public:
  void Invoke(const UseItemContext& context, CreatureModel& target) const override;
  void Describe(Fields& fields) override;

 private:
  Asset<AICard> _intention;
};

}  // namespace Cards

}  // namespace lk
