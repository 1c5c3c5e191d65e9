/*
 * Keeps a creature's buffs in fixed slots and drives their lives. `ChangeCount` is the way in: a
 * raise is first announced by a message that can stop or alter it, while a reduction goes straight
 * to the counter. Every ending passes through `Empty`, which clears the slot before it disables
 * the buff. Effects can call back into the manager while a buff starts or ends, so the order of
 * steps matters throughout.
 */
#include "Scripts/GameSystems/Expeditions/Battle/Buffs/BuffsManager.h"

#include "Scripts/GameSystems/Expeditions/Battle/BattleMessages.h"
#include "Scripts/GameSystems/Expeditions/Battle/Nodes/CreatureNodes.h"
#include "Scripts/GameSystems/Expeditions/Visual/NodesGroup.h"

namespace lk {

// The list is separate from the slots, so it stays as it is when a caller's work empties one of
// them.
CacheList<Ref<CreatureBuff>> BuffsManager::Buffs() const {
  CacheList<Ref<CreatureBuff>> buffs;
  for (const Slot& buff : _buffs) {
    if (buff) buffs.emplace_back(buff);
  }
  return buffs;
}

CacheList<const BuffSettings*> BuffsManager::OfType(BuffType type) const {
  CacheList<const BuffSettings*> found;
  for (const Slot& buff : _buffs) {
    if (buff && buff->Settings().GetBuffType() == type) found.push_back(&buff->Settings());
  }
  return found;
}

std::vector<BuffModel> BuffsManager::ViewModels() const {
  std::vector<BuffModel> models;
  for (const Slot& buff : _buffs) {
    if (buff && !buff->Settings().HideInWidget() && !buff->Settings().HudWidget()) models.emplace_back(*buff);
  }
  return models;
}

Ref<CreatureBuff> BuffsManager::TryGetBuff(const BuffSettings* settings) const {
  if (!settings) return nullptr;
  const Slot& buff = _buffs.at(SlotOf(*settings));
  // The slot may hold another asset of the same kind, which must not pass for the one asked for.
  return buff && buff->Settings().Equals(settings) ? buff.get() : nullptr;
}

int BuffsManager::GetCount(const BuffSettings* settings) const {
  const auto buff = TryGetBuff(settings);
  return buff ? buff->Count() : 0;
}

void BuffsManager::ChangeCount(const BuffSettings* settings, CreatureModel& creator, int count) {
  if (!settings || _isClosed) return;
  // Without a counter even -2 becomes 1, so the buff is added. With a counter, a count of 0 does
  // nothing.
  if (!settings->HasCounter()) count = 1;
  if (count < 0) DecreaseCount(*settings, count);
  if (count > 0) ApplyBuff(*settings, creator, count);
}

void BuffsManager::ApplyBuff(const BuffSettings& settings, CreatureModel& creator, int count) {
  const auto verdict = OnAddBuffMessage::Send(creator, *Origin(), settings, BuffActionLogic::ChangeCount, count);
  // The verdict's count is used, not the argument, because handlers of the message may have
  // changed it.
  if (!verdict.IsBreak) AddBuff(settings, creator, verdict.Count);
}

void BuffsManager::AddBuff(const BuffSettings& settings, CreatureModel& creator, int count) {
  if (const auto existing = TryGetBuff(&settings)) {
    // The buff keeps its caster, and its instant effects are not applied again.
    existing->ChangeCounter(count);
    return;
  }
  Slot& slot = _buffs.at(SlotOf(settings));
  Empty(slot);
  const auto buff = std::make_shared<CreatureBuff>(*Origin(), creator, settings, count);
  // Stored before `Enable`, so that an instant effect can find the buff in its slot and end it.
  // The local pointer keeps the object alive if that happens.
  slot = buff;
  buff->Enable();
}

void BuffsManager::DecreaseCount(const BuffSettings& settings, int count) {
  const auto buff = TryGetBuff(&settings);
  if (!buff || settings.GetCounterLogic() != CounterLogic::Counter) return;
  buff->ChangeCounter(count);
  // The counter stops at 0: a count of 3 lowered by 5 gives 0, and the buff ends.
  if (buff->Count() <= 0) RemoveBuff(&settings);
}

void BuffsManager::RemoveBuff(const BuffSettings* settings) {
  if (IsHaveBuff(settings)) Empty(_buffs.at(SlotOf(*settings)));
}

void BuffsManager::Empty(Slot& slot) {
  // The slot is cleared first, so a nested call finds it empty and cannot disable the buff twice.
  // The local pointer keeps the buff alive until `Disable` returns.
  if (const Slot buff = std::exchange(slot, nullptr)) buff->Disable();
}

void BuffsManager::RemoveAll() { std::ranges::for_each(_buffs, &Empty); }

void BuffsManager::Close() {
  // Set before the removal, so that `ChangeCount` already refuses buffs that ending effects try to
  // add.
  _isClosed = true;
  RemoveAll();
}

void BuffsManager::RoundBegin(NodesGroup& nodes) {
  const auto countsRounds = [](const Slot& buff) {
    return buff && buff->Settings().GetTurnLogic() == TurnLogic::Change;
  };
  for (const Slot& buff : _buffs) {
    if (countsRounds(buff)) buff->ChangeCounter(buff->Settings().ChangeCount());
  }
  // A second pass, so that every counter has changed before any buff ends. The slot is tested
  // again because ending one buff may have emptied another; under `Infinity` a buff stays at 0.
  for (Slot& buff : _buffs) {
    if (countsRounds(buff) && buff->Settings().GetBreakLogic() == BreakLogic::Counter && buff->Count() <= 0)
      Empty(buff);
  }
  nodes.Join<BuffChanges>(*Origin());
}

}  // namespace lk
