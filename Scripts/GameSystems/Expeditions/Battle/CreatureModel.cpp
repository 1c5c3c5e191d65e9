/*
 * Runs the state of one fighter: its health, its place in the battle, its buffs and its behaviour.
 * Round and turn calls go first to the parts that implement the matching hook and then on to the
 * behaviour or to message listeners. Changes of health pass through SetHealth, which keeps the
 * range, and damage and healing then join a stats node to the caller's NodesGroup so that the
 * screen can follow.
 */
#include "Scripts/GameSystems/Expeditions/Battle/CreatureModel.h"

#include "Engine/Core/Guid.h"
#include "Engine/Core/UnknownValue.h"
#include "Scripts/GameSystems/Expeditions/Battle/BattleMessages.h"
#include "Scripts/GameSystems/Expeditions/Battle/BattleModel.h"
#include "Scripts/GameSystems/Expeditions/Battle/Behaviours/BaseAI.h"
#include "Scripts/GameSystems/Expeditions/Battle/Behaviours/PlayerAI.h"
#include "Scripts/GameSystems/Expeditions/Battle/Buffs/BuffsManager.h"
#include "Scripts/GameSystems/Expeditions/Battle/Nodes/CreatureNodes.h"
#include "Scripts/GameSystems/Expeditions/Visual/NodesGroup.h"

namespace lk {

// Both public constructors delegate here and set the behaviour only afterwards. The start buffs
// are therefore counted in while _behaviour is still null, and nothing they set off at that moment
// may use Ai().
CreatureModel::CreatureModel(BattleModel& battle, std::string name, int health, GameTags tags,
                             std::span<const BuffPreset> startBuffs)
    : _battle(battle),
      _guid(NewGuid()),
      _name(std::move(name)),
      _tags(tags),
      _maxHealth(health),
      _health(std::max(health, 0)),
      _buffs(std::make_shared<BuffsManager>()) {
  Add(_buffs);
  for (const BuffPreset& preset : startBuffs) _buffs->ChangeCount(preset.Buff.Get(), *this, preset.Count);
}

CreatureModel::CreatureModel(BattleModel& battle, const BattlePlayerCreature& settings, std::string name, int health,
                             std::span<const BuffPreset> startBuffs)
    : CreatureModel(battle, std::move(name), health, settings.Tags(), startBuffs) {
  _isMainCreature = settings.IsMainCreature();
  _behaviour = std::make_shared<PlayerAI>(*this, settings.Abilities());
  Add(_behaviour);
}

// Maximum health is scaled by the battle's modifier and rounded to a whole number: 30 with a
// modifier of 1.5 gives 45.
CreatureModel::CreatureModel(BattleModel& battle, const BattleAICreature& settings)
    : CreatureModel(battle, settings.UnitName(),
                    RoundToInt(battle.EnemyHealthMod() * static_cast<float>(settings.MaxHealth())), settings.Tags(),
                    settings.StartBuffs()) {
  _behaviour = std::make_shared<BaseAI>(settings);
  Add(_behaviour);
}

// The floor of 0 is applied last, so it wins even over a negative maximum. With a maximum of 30,
// 45 becomes 30 and -5 becomes 0.
void CreatureModel::SetHealth(int health) { _health = std::max(std::min(health, _maxHealth), 0); }

float CreatureModel::MeasureHealth(HealthMeasure measure) const {
  const auto health = static_cast<float>(_health);
  const auto max = static_cast<float>(_maxHealth);
  // With 15 of 60 health, Percent gives 25 and PercentDevide100 gives 0.25. The casts above keep
  // the division from dropping the fraction.
  switch (measure) {
    case HealthMeasure::Current:
      return health;
    case HealthMeasure::Max:
      return max;
    case HealthMeasure::Percent:
      return health / max * 100;
    case HealthMeasure::PercentDevide100:
      return health / max;
  }
  ThrowUnknown(measure);
}

void CreatureModel::Place(BattleSide side, int position) {
  _side = side;
  _position = position;
  _isInBattle = true;
}

// Side, position and health keep their last values; only the flag and the buffs change.
void CreatureModel::Leave() {
  _isInBattle = false;
  _buffs->Close();
}

Random& CreatureModel::GetRandom() const { return _battle->GetRandom(); }

ValueContainer& CreatureModel::GlobalValues() const { return _battle->PlayerValues(); }

// A creature without a BaseAI part has no intention to show and yields nullopt.
std::optional<IntentionInfo> CreatureModel::Intention() const {
  const auto enemy = GetPart<BaseAI>();
  return enemy ? enemy->Intention() : std::nullopt;
}

// Listeners to the first message settle the damage before health moves. At 20 of 30 health, a
// landed 7 leaves 13 and a landed -5 heals to 25. The saturating subtraction keeps an extreme
// value from overflowing before SetHealth clamps it.
void CreatureModel::DealDamage(CreatureModel& source, int damage, int /*pureDamage*/, GameTags tags, NodesGroup& group,
                               const IEffectReason* reason) {
  const int landed = BeforeHitMessage::Send(source, *this, damage, group, tags, reason);
  SetHealth(SaturatingSubtract(_health, landed));
  group.Join<OnStatsUpdateNode>(*this);
  // Receives the landed damage, not the health really lost: a hit of 10 on a creature with 3
  // health still reports 10. Health is already updated, so listeners can see whether the target
  // fell.
  AfterHitMessage::Send(source, *this, landed, group, tags, reason);
}

// Sends no hit messages, unlike a negative hit in DealDamage, so hit listeners do not react to it.
void CreatureModel::DealHeal(CreatureModel& /*source*/, int amount, NodesGroup& group) {
  SetHealth(SaturatingAdd(_health, amount));
  group.Join<OnStatsUpdateNode>(*this);
}

// Parts act before the behaviour does, and the stats node joins last, after both have made their
// changes.
void CreatureModel::OnRound(NodesGroup& group) {
  for (const auto part : GetParts<IRoundBegin>()) part->RoundBegin(group);
  _behaviour->OnRound();
  group.Join<OnStatsUpdateNode>(*this);
}

void CreatureModel::TurnBegin(NodesGroup& group) {
  for (const auto part : GetParts<ITurnBegin>()) part->TurnBegin();
  TurnBeginMessage::Send(*this);
  group.Join<OnStatsUpdateNode>(*this);
}

// Takes no NodesGroup, so unlike TurnBegin it joins no stats node itself.
void CreatureModel::TurnEnd() {
  for (const auto part : GetParts<ITurnEnd>()) part->TurnEnd();
  TurnEndMessage::Send(*this);
}

}  // namespace lk
