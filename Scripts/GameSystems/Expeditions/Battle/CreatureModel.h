#pragma once

#include "Engine/Core/Random.h"
#include "Scripts/Framework/PartSystem/APart.h"
#include "Scripts/Framework/PartSystem/IModelOrigin.h"
#include "Scripts/Framework/Values/BoolCounter.h"
#include "Scripts/Framework/Values/ValueContainer.h"
#include "Scripts/GameSystems/Expeditions/Battle/BattleData.h"
#include "Scripts/GameSystems/Expeditions/Battle/CreatureSettings.h"
#include "Scripts/GameSystems/Expeditions/Battle/IEffectReason.h"

namespace lk {

class BattleModel;
class BuffsManager;
class CreatureBehaviour;
class NodesGroup;
struct IntentionInfo;

// The hooks that a creature's part can implement.

class ITurnBegin : public virtual Object {
 public:
  virtual void TurnBegin() = 0;
};

class ITurnEnd : public virtual Object {
 public:
  virtual void TurnEnd() = 0;
};

class IRoundBegin : public virtual Object {
 public:
  virtual void RoundBegin(NodesGroup& nodes) = 0;
};

enum class HealthMeasure { Current, Max, Percent, PercentDevide100 };

/// One fighter, made of its buffs and one behaviour. Shared-owned by its battle and by the steps that show it.
class CreatureModel final : public APart<BattleModel>, public IModelOrigin<CreatureModel> {
 public:
  /// A squad member, with the health that its run gives it.
  CreatureModel(BattleModel& battle, const BattlePlayerCreature& settings, std::string name, int health,
                std::span<const BuffPreset> startBuffs);
  CreatureModel(BattleModel& battle, const BattleAICreature& settings);

  /// How views and card targets refer to this creature.
  const std::string& Guid() const { return _guid; }
  /// A text key.
  const std::string& Name() const { return _name; }
  GameTags Tags() const { return _tags; }
  bool IsMainCreature() const { return _isMainCreature; }
  BoolCounter& IsTaunt() { return _isTaunt; }

  int MaxHealth() const { return _maxHealth; }
  int Health() const { return _health; }
  void SetHealth(int health);
  bool IsAlive() const { return _health > 0; }
  float MeasureHealth(HealthMeasure measure) const;
  /// Rounded up.
  int HealthPercent() const { return CeilToInt(MeasureHealth(HealthMeasure::Percent)); }

  BattleSide Side() const { return _side; }
  int Position() const { return _position; }
  /// Stays true at no health, until the battle's next check.
  bool IsInBattle() const { return _isInBattle; }
  void Place(BattleSide side, int position);
  /// Ends the buffs, also of a creature whose battle never started.
  void Leave();

  const Ref<BattleModel>& Battle() const { return _battle; }
  Random& GetRandom() const;
  ValueContainer& Values() { return _values; }
  ValueContainer& GlobalValues() const;
  BuffsManager& Buffs() const { return *_buffs; }
  CreatureBehaviour& Ai() const { return *_behaviour; }
  /// What an enemy has announced, if anything.
  std::optional<IntentionInfo> Intention() const;

  /// Listeners may change the hit; one that ends up negative heals. The pure part has no effect.
  void DealDamage(CreatureModel& source, int damage, int pureDamage, GameTags tags, NodesGroup& group,
                  const IEffectReason* reason);
  void DealHeal(CreatureModel& source, int amount, NodesGroup& group);

  void OnRound(NodesGroup& group);
  void TurnBegin(NodesGroup& group);
  void TurnEnd();

 protected:
  void Enable() override { Holder().Enable(); }
  void Disable() override { Holder().Disable(); }

 private:
  CreatureModel(BattleModel& battle, std::string name, int health, GameTags tags,
                std::span<const BuffPreset> startBuffs);

  Ref<BattleModel> _battle;
  std::string _guid;
  std::string _name;
  GameTags _tags;
  int _maxHealth;
  int _health;
  bool _isMainCreature = false;
  bool _isInBattle = false;
  BattleSide _side = BattleSide::Left;
  int _position = 0;
  BoolCounter _isTaunt;
  ValueContainer _values;
  std::shared_ptr<BuffsManager> _buffs;
  std::shared_ptr<CreatureBehaviour> _behaviour;
};

}  // namespace lk
