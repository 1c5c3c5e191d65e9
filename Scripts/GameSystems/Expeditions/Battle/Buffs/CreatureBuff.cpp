/*
 * Runs one buff from creation to end. `Enable` applies the instant effects and then starts the
 * trigger, which calls `ConditionalInvoke` for each message it hears. `Disable` cancels what was
 * applied and stops the trigger. It may run in the middle of `Enable`, so the two share
 * `_appliedEffects` and `_hasEnded`.
 */
#include "Scripts/GameSystems/Expeditions/Battle/Buffs/CreatureBuff.h"

#include "Engine/Core/ScopeExit.h"
#include "Scripts/GameSystems/Expeditions/Battle/BattleModel.h"
#include "Scripts/GameSystems/Expeditions/Battle/Buffs/BuffTriggers.h"
#include "Scripts/GameSystems/Expeditions/Cards/Operation.h"
#include "Scripts/GameSystems/Expeditions/Visual/NodesGroup.h"

namespace lk {

CreatureBuff::CreatureBuff(CreatureModel& owner, CreatureModel& creator, const BuffSettings& settings, int count)
    : _owner(owner), _caster(creator), _settings(settings) {
  SetCount(count);
  if (settings.Trigger()) _trigger = settings.Trigger()->Create(*this);
}

// Defined here because `ABuffTrigger` is only declared in the header, and deleting `_trigger`
// needs the full type.
CreatureBuff::~CreatureBuff() = default;

void CreatureBuff::SetCount(int count) {
  // The floor is applied last, so the count is never negative. With a cap of 3, 5 becomes 3 and -2
  // becomes 0.
  _count = std::max(std::min(count, _settings.MaxCount(_owner->GlobalValues())), 0);
}

void CreatureBuff::ChangeCounter(int change) {
  if (_settings.HasCounter()) SetCount(SaturatingAdd(_count, change));
}

void CreatureBuff::Enable() {
  for (const auto& effect : _settings.OnActiveEffect()) {
    // Counted before `Apply`, so that an effect that ends the buff is itself cancelled: if the
    // second of three does so, `Disable` cancels the first two. Null entries count too, which
    // keeps the number equal to a position in the list.
    ++_appliedEffects;
    if (effect) effect->Apply(*_owner, *this);
    if (_hasEnded) return;
  }
  if (_trigger) _trigger->OnEnable();
}

void CreatureBuff::Disable() {
  _hasEnded = true;
  // Resetting the number to 0 first keeps a repeated call from cancelling an effect twice.
  for (const auto& effect : std::span(_settings.OnActiveEffect()).first(std::exchange(_appliedEffects, 0))) {
    if (effect) effect->Cancel(*_owner, *this);
  }
  if (_trigger) _trigger->OnDisable();
}

void CreatureBuff::ConditionalInvoke(const TriggeredContext& reason) {
  const ATriggerData& trigger = *_settings.Trigger();
  if (!ConditionsPass(Quantifier::All, trigger.TriggerConditions(), *this, reason)) return;

  BattleModel& battle = *_owner->Battle();
  const auto group = battle.NewGroup();
  // Runs on leaving the scope, after the effects have filled the group, and also when one of them
  // throws.
  const ScopeExit show([&] { battle.ViewProvider().OnBuffTriggered(_owner->Guid(), _settings.Guid(), *group); });
  for (const auto& effect : trigger.TriggerEffects()) Required(effect).Apply(*this, reason, *group);
}

BuffModel::BuffModel(const CreatureBuff& buff)
    : Guid(buff.Settings().Guid()),
      NameKey(buff.Settings().NameKey()),
      DescKey(buff.Settings().DescriptionKey()),
      Count(buff.Count()),
      IsHaveCounter(buff.Settings().HasCounter()),
      Icon(buff.Settings().Icon()) {}

}  // namespace lk
