/*
 * Starts a fake expedition, waits until its model exists, swaps the player's deck if asked to, and
 * then starts the chosen battle. `Jump` returns without waiting for the fight, as the later steps
 * run in the forgotten task of `FightWhenPrepared`. The two option checks decide what the
 * expedition start is told and whether the deck is replaced.
 */
#include "Scripts/Sandboxes/Expeditions/BattleSandbox.h"

#include "Engine/Core/Flags.h"
#include "Engine/Tasks/Waits.h"
#include "Scripts/Cores/Game/GameCore.h"
#include "Scripts/GameSystems/Expeditions/Battle/BattleData.h"
#include "Scripts/GameSystems/Expeditions/Battle/ExpeditionBattleSettings.h"
#include "Scripts/GameSystems/Expeditions/ExpeditionsCore.h"
#include "Scripts/GameSystems/Expeditions/Settings/ExpeditionDifficultSettings.h"
#include "Scripts/GameSystems/Expeditions/Settings/ExpeditionMapSettings.h"

namespace lk {

bool BattleSandbox::IsWithDeck() const { return HasFlag(_options, Options::WithDeckPreset); }

bool BattleSandbox::IsWithPrepare() const { return HasFlag(_options, Options::WithItemsPrepare); }

void BattleSandbox::Jump(GameCore& core) {
  core.GetPart<ExpeditionsCore>()->StartFakeExpedition(_expedition, _difficult, IsWithPrepare());
  FightWhenPrepared(core).Forget();
}

Task<> BattleSandbox::FightWhenPrepared(Ref<GameCore> core) {
  const auto expeditions = core->GetPart<ExpeditionsCore>();
  // The expedition is dereferenced right after this, so the task must not go on while there is
  // none. The session's token ties the wait to the session.
  co_await WaitUntil([expeditions] { return static_cast<bool>(expeditions->Expedition()); }, core->SessionToken());

  ExpeditionModel& run = *expeditions->Expedition();
  if (IsWithDeck()) {
    auto& deck = run.GetPlayerState()->EquipAbilities;
    // Without this the preset would be added to the equipped cards instead of replacing them.
    deck.clear();
    // Every copy is an entity of its own: parts with counts 2 and 3 give five separate cards, in
    // list order. A count of zero or less adds none.
    for (const DeckPart& part : _startDeck)
      std::generate_n(std::back_inserter(deck), part.count,
                      [&] { return std::make_shared<CardEntity>(part.settings); });
  }
  run.StartBattle(std::make_shared<BattleData>(BattleData{.Battle = _battle}));
}

void BattleSandbox::DeckPart::Describe(Fields& fields) {
  fields("_settings", settings);
  fields("_count", count);
}

void BattleSandbox::Describe(Fields& fields) {
  ASandbox::Describe(fields);
  fields("_options", _options);
  fields("_expedition", _expedition);
  fields("_difficult", _difficult);
  fields("_battle", _battle);
  fields("_startDeck", _startDeck);
}

}  // namespace lk
