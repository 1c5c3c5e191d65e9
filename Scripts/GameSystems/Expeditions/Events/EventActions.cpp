/*
 * Carries out what an event's answer does to the running expedition. ARunEventAction::Invoke looks
 * up the run and calls the Apply of the action, which changes the player state directly or passes
 * the work on to the view provider, the run or the expeditions core. RandomAction is the one that
 * nests: it invokes further actions with the same context, so these share its card groups and new
 * cards. The Describe methods name the authored fields that Apply later reads.
 */
#include "Scripts/GameSystems/Expeditions/Events/EventActions.h"

#include <memory>

#include "Engine/Core/Math.h"
#include "Engine/Serialization/Codecs.h"
#include "Scripts/Cores/Resources/ItemSettings.h"
#include "Scripts/GameSystems/Expeditions/Battle/BattleData.h"
#include "Scripts/GameSystems/Expeditions/Battle/Buffs/BuffSettings.h"
#include "Scripts/GameSystems/Expeditions/Battle/ExpeditionBattleSettings.h"
#include "Scripts/GameSystems/Expeditions/Events/IEventAction.h"
#include "Scripts/GameSystems/Expeditions/ExpeditionsCore.h"
#include "Scripts/GameSystems/Expeditions/ExpeditionsCoreShortcuts.h"
#include "Scripts/GameSystems/Expeditions/Model/ExpeditionModel.h"
#include "Scripts/GameSystems/Expeditions/View/ViewProvider.h"

namespace lk {

void AddTempBuff::Apply(ExpeditionModel& run, const UseEventAnswer& /*context*/) {
  if (!_preset.Buff) return;
  auto& buffs = run.GetPlayerState()->TempBuffs;
  // A new entry starts at 0 because the count is added below for new and old entries alike. With
  // _battleCount 3 the first call gives 0 + 3 = 3 and the second 3 + 3 = 6. An entry that exists
  // keeps the preset it was first given.
  if (!buffs.Contains(_preset.Buff)) buffs.Add(_preset.Buff, {.Preset = _preset, .BattlesLeft = 0});
  int& battlesLeft = buffs[_preset.Buff].BattlesLeft;
  battlesLeft = SaturatingAdd(battlesLeft, _battleCount);
}

void AddTempBuff::Describe(Fields& fields) {
  fields("_preset", _preset);
  fields("_battleCount", _battleCount);
}

void GiveLoot::Apply(ExpeditionModel& run, const UseEventAnswer& /*context*/) {
  run.GetViewProvider()->OnGiveLoot(_loot);
}

void GiveLoot::Describe(Fields& fields) { fields("_loot", _loot); }

void GiveResources::Apply(ExpeditionModel& run, const UseEventAnswer& /*context*/) {
  for (const ResourcePair& pair : _resources) {
    // Taken by reference so that the sum lands in the pocket. An item listed twice is added twice:
    // counts of 5 and 3 give 8 more.
    int& held = run.GetPlayerState()->ResourcesPocket[pair.Item];
    held = SaturatingAdd(held, pair.Count);
  }
}

void GiveResources::Describe(Fields& fields) { fields("_resources", _resources); }

void RandomAction::Apply(ExpeditionModel& run, const UseEventAnswer& context) {
  int total = 0;
  for (const RndPart& part : _parts) total = SaturatingAdd(total, part._weight);
  int roll = run.GetRandom().Next(1, SaturatingAdd(total, 1));
  // Each weight is taken off the roll until it drops to 0 or below. With weights 2 and 3, a roll
  // of 2 becomes 0 and picks the first part, while a roll of 3 becomes 1 and then -2, which picks
  // the second. A weight of 0 leaves a positive roll as it was, so that part is passed over.
  // Without parts nothing runs.
  for (const RndPart& part : _parts) {
    roll -= part._weight;
    if (roll > 0) continue;
    SafeExtensions::SafeInvoke(part.Actions, context, this);
    return;
  }
}

void RandomAction::RndPart::Describe(Fields& fields) {
  fields("_weight", _weight);
  fields("Actions", Actions);
  // Apply relies on this: a negative weight would raise the roll instead of lowering it, and would
  // shrink the total.
  fields.Require(_weight >= 0, "has a negative weight");
}

void RandomAction::Describe(Fields& fields) { fields("_parts", _parts); }

void StartBattle::Apply(ExpeditionModel& run, const UseEventAnswer& /*context*/) {
  auto data = std::make_shared<BattleData>();
  data->Battle = _battle;
  run.StartBattle(data);
}

void StartBattle::Describe(Fields& fields) { fields("_battle", _battle); }

void JourneyEnd::Apply(ExpeditionModel& /*run*/, const UseEventAnswer& context) {
  // The end of the journey belongs to the core and not to the run, so the context's GameCore is
  // used here and the run is left unread.
  ExpeditionsCoreShortcuts::ExpeditionsCore(context.GameCore)->JourneyRegularEnd();
}

}  // namespace lk
