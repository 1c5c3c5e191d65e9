#pragma once

#include "Scripts/GameSystems/Expeditions/Battle/Behaviours/PlayerAI.h"
#include "Scripts/GameSystems/Expeditions/Battle/Buffs/BuffValues.h"

namespace lk {

namespace Buffs {

/// Adds, lowers or removes a buff on each target. It stops at the first target for which there is no buff to change.
class BuffEffect final : public TargetBuff, public IHitEffect, public ITurnEffect, public IUseCardEffect {
 public:
  enum class Logic { ChangeCount, Remove };
  enum class BuffSelectionLogic { Specific, RandomByType };

  void Apply(CreatureBuff& buff, const TriggeredContext& context, NodesGroup& group) const override;
  void Describe(Fields& fields) override;

 private:
  const BuffSettings* SelectBuff(const CreatureModel& creature) const;

  Logic _logic = Logic::ChangeCount;
  BuffSelectionLogic _buffSelectionLogic = BuffSelectionLogic::Specific;
  BuffType _buffType = BuffType::Neutral;
  Asset<BuffSettings> _buff;
  Value _count = One();
};

/// Takes any filter and any effect. An effect that throws costs a warning and the next one runs.
class BuffConditionalAction final : public IHitEffect {
 public:
  void Apply(CreatureBuff& buff, const TriggeredContext& context, NodesGroup& group) const override;
  void Describe(Fields& fields) override;

 private:
  Quantifier _logic = Quantifier::All;
  Authored<IBuffCondition> _conditions;
  Authored<IBuffEffect> _actions;
};

/// Adds to the flat bonus or to the multiplier of a hit that has not landed yet.
class ChangeDmgEffect final : public IHitEffect {
 public:
  enum class Logic { Flat, Mult };

  void Apply(CreatureBuff& buff, const TriggeredContext& context, NodesGroup& group) const override;
  void Describe(Fields& fields) override;

 private:
  Logic _logic = Logic::Flat;
  Value _value = One();
};

/// A hit from the buff's caster. Without damage there is no hit.
class DamageEffect final : public TargetBuff,
                           public IHitEffect,
                           public ITurnEffect,
                           public IBuffActionEffect,
                           public IUseCardEffect {
 public:
  void Apply(CreatureBuff& buff, const TriggeredContext& context, NodesGroup& group) const override;
  void Describe(Fields& fields) override;

 private:
  Value _value = One();
  bool _hasPure = false;
  Value _purePart;
  std::vector<Asset<GameTag>> _tags;
};

class HealEffect final : public TargetBuff, public IHitEffect, public ITurnEffect {
 public:
  void Apply(CreatureBuff& buff, const TriggeredContext& context, NodesGroup& group) const override;
  void Describe(Fields& fields) override;

 private:
  Value _value = One();
};

/// A hit from the buff's owner, without tags, whatever the amount.
class DealDamage final : public IUseCardEffect {
 public:
  enum class Target { Enemies, Self, Alies };

  void Apply(CreatureBuff& buff, const TriggeredContext& context, NodesGroup& group) const override;
  void Describe(Fields& fields) override;

 private:
  BuffTarget Candidates() const;

  Target _target = Target::Enemies;
  TargetBuff::SelectionLogic _logic = TargetBuff::SelectionLogic::All;
  Value _value = One();
  bool _hasPure = false;
  Value _purePart = One();
};

/// Replaces the count of a buff that is about to be added.
class ChangeBuffCount final : public IBuffActionEffect {
 public:
  void Apply(CreatureBuff& buff, const TriggeredContext& context, NodesGroup& group) const override;
  void Describe(Fields& fields) override;

 private:
  Value _count;
};

/// Keeps a buff from being added.
class BreakBuffAction final : public IBuffActionEffect {
 public:
  void Apply(CreatureBuff& buff, const TriggeredContext& context, NodesGroup& group) const override;
};

/// Changes the owner's mana on a hit.
class BuffManaAction final : public IHitEffect {
 public:
  void Apply(CreatureBuff& buff, const TriggeredContext& context, NodesGroup& group) const override;
  void Describe(Fields& fields) override;

 private:
  ManaLogic _logic = ManaLogic::Increase;
  Value _value;
};

/// Changes the owner's mana as turns and rounds pass. `Max` adds one turn's worth.
class ManaAction final : public ITurnEffect {
 public:
  enum class Logic { Change, Set, Max };

  void Apply(CreatureBuff& buff, const TriggeredContext& context, NodesGroup& group) const override;
  void Describe(Fields& fields) override;

 private:
  Logic _logic = Logic::Change;
  Value _value;
};

}  // namespace Buffs

}  // namespace lk
