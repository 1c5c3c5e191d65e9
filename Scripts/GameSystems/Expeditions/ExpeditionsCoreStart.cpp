/*
 * Leads into a run and builds it. A new run passes the difficulty, equipment and, where companions
 * are possible, squad screens, then travels to the map; a saved one goes straight to the trip and
 * is restored from its record; the developer's start makes no trip. All of them reach CreateRun,
 * which clears the old run and sets the map and model that the later steps rely on. The choices
 * travel from screen to screen as values captured in callbacks, so a start that is given up leaves
 * nothing to undo.
 */
#include <memory>
#include <string>
#include <utility>

#include "Engine/Assets/Asset.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Core/Callback.h"
#include "Engine/Core/Ref.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/Tasks/Cancellation.h"
#include "Engine/Tasks/Task.h"
#include "Engine/Tasks/Waits.h"
#include "Scripts/Cores/Audio/AudioCore.h"
#include "Scripts/Cores/Audio/AudioCoreExtension.h"
#include "Scripts/Cores/Game/GameCore.h"
#include "Scripts/Cores/Location/LocationManager.h"
#include "Scripts/Cores/Main/MainCore.h"
#include "Scripts/Cores/Messages/MessageCore.h"
#include "Scripts/Framework/UI/UIRoot.h"
#include "Scripts/GameSystems/CharsCore/CharacterSettings.h"
#include "Scripts/GameSystems/CharsCore/CharacterState.h"
#include "Scripts/GameSystems/CharsCore/CharactersCore.h"
#include "Scripts/GameSystems/Expeditions/Battle/BattleModel.h"
#include "Scripts/GameSystems/Expeditions/Battle/CreatureSettings.h"
#include "Scripts/GameSystems/Expeditions/Battle/Hud/BattleHUDPanel.h"
#include "Scripts/GameSystems/Expeditions/Battle/IBattleViewProvider.h"
#include "Scripts/GameSystems/Expeditions/Battle/View/BattleView.h"
#include "Scripts/GameSystems/Expeditions/Battle/View/BattleViewProvider.h"
#include "Scripts/GameSystems/Expeditions/Cards/CardEntity.h"
#include "Scripts/GameSystems/Expeditions/Cards/CardSettings.h"
#include "Scripts/GameSystems/Expeditions/Equipment/PlayerEquipment.h"
#include "Scripts/GameSystems/Expeditions/ExpeditionsCore.h"
#include "Scripts/GameSystems/Expeditions/Map/ExpeditionPoint.h"
#include "Scripts/GameSystems/Expeditions/Model/ExpeditionModel.h"
#include "Scripts/GameSystems/Expeditions/Model/PlayerState.h"
#include "Scripts/GameSystems/Expeditions/Settings/ExpeditionDifficultSettings.h"
#include "Scripts/GameSystems/Expeditions/Settings/ExpeditionMapSettings.h"
#include "Scripts/GameSystems/Expeditions/View/ViewProvider.h"
#include "Scripts/UI/Expeditions/Prepare/DifficultySelectPanel.h"
#include "Scripts/UI/Expeditions/Prepare/ExpeditionPreparePanel.h"
#include "Scripts/UI/Expeditions/Squad/SquadPanel.h"
#include "Scripts/UI/Fader/FadePanel.h"

namespace lk {

// The ways into a run: through the preparation screens, or from a save.

void ExpeditionsCore::ChooseDifficulty(Rules rules) {
  GetPartUpwards<UIRoot>()->Open<DifficultySelectPanel>(
      {.Expeditions = rules,
       .SelectCallback = Bind(this, [this, rules](Difficulty difficult) { StartExpedition(rules, difficult); })});
}

void ExpeditionsCore::StartExpedition(Rules rules, Difficulty difficult) {
  GetPartUpwards<UIRoot>()->Open<ExpeditionPreparePanel>(
      {.Stats = GetStats(rules, difficult),
       .CompleteCallback = Bind(this, [this, rules, difficult] { OnEquipPrepared(rules, difficult); }),
       .CancelDisabled = rules->IsCancelDisabled()});
}

void ExpeditionsCore::StartFakeExpedition(Rules rules, Difficulty difficult, bool withPrepare) {
  // Without preparation the run begins within this call, with neither a trip nor a start of the
  // map's music.
  if (!withPrepare) {
    CreateExpedition(rules, difficult);
    return;
  }
  const Ref<UIRoot> ui = GetPartUpwards<UIRoot>();
  const auto create = [this, ui, rules, difficult] {
    // No trip follows that would close it.
    ui->Close<ExpeditionPreparePanel>();
    CreateExpedition(rules, difficult);
  };
  // Goes from the equipment straight to the run, without the squad screen, and leaves
  // CancelDisabled at its default whatever the rules say.
  ui->Open<ExpeditionPreparePanel>({.Stats = GetStats(rules, difficult), .CompleteCallback = Bind(this, create)});
}

void ExpeditionsCore::OnEquipPrepared(Rules rules, Difficulty difficult) {
  const Ref<UIRoot> ui = GetPartUpwards<UIRoot>();
  // The panel is asked before it is opened, and the screen is left out when there is nobody to
  // choose.
  if (!ui->GetPart<SquadPanel>()->HasPotentialCompanions(*Origin())) {
    OnPrepared(rules, difficult);
    return;
  }
  ui->Open<SquadPanel>({.SuccessCallback = Bind(this, [this, rules, difficult] { OnPrepared(rules, difficult); }),
                        .CancelDisabled = rules->IsCancelDisabled()});
}

void ExpeditionsCore::OnPrepared(Rules rules, Difficulty difficult) {
  // The run is made by the step that goes with the trip, so the choices are captured by value to
  // last until then.
  TravelToMap([self = Ref(*this), rules, difficult] { return self->RunExpedition(rules, difficult); });
}

void ExpeditionsCore::TravelToMap(Callback<Task<>()> runStep) {
  AudioCoreExtension::PlayLoopClipOnSource(_mapClip, this, MusicSource::SpecialLayer0);
  LocationManagerShortcuts::LocationManager(Origin())->SwapOnExpedition(std::move(runStep));
}

// A coroutine just to fit the callback type of TravelToMap; creating the run waits for nothing.
Task<> ExpeditionsCore::RunExpedition(Rules rules, Difficulty difficult) {
  CreateExpedition(rules, difficult);
  co_return;
}

void ExpeditionsCore::CreateExpedition(const Rules& rules, const Difficulty& difficult) {
  const std::shared_ptr<PlayerState> player = CreatePlayer(rules, difficult);
  // Must come before Begin, since CreateRun is what sets _expedition.
  const std::shared_ptr<ViewProvider> view = CreateRun(*rules);
  _expedition->Begin(view, Origin(), player, rules);
}

std::shared_ptr<PlayerState> ExpeditionsCore::CreatePlayer(const Rules& rules, const Difficulty& difficult) const {
  auto player = std::make_shared<PlayerState>();
  player->Stats = GetStats(rules, difficult);
  // The player's own creature goes in ahead of the companions that AddSquad appends.
  player->PlayerSquad.push_back(std::make_shared<BattlePlayerCreatureState>(_playerCreature));
  AddSquad(*player);
  // The statistics must be set by now, because each piece changes them in turn, in the order the
  // equipment was gained. Every listed card becomes an entity of its own, so a card found on two
  // worn pieces is added twice; empty entries are skipped.
  for (const Asset<PlayerEquipment>& piece : WornEquipment()) {
    for (const Asset<CardSettings>& card : piece->ItemCards()) {
      if (card) player->EquipAbilities.push_back(std::make_shared<CardEntity>(card));
    }
    piece->Apply(player->Stats);
  }
  return player;
}

void ExpeditionsCore::AddSquad(PlayerState& state) const {
  for (const std::string& guid : _data._squad) {
    const auto character = OriginParts().GetPart<CharactersCore>()->GetCharacterStateOrDefault(guid);
    // A companion whose character is unknown or has no battle creature sits out this run, while
    // the GUID stays in _squad.
    if (!character || !character->GetAsset()->BattleCreature()) continue;
    state.PlayerSquad.push_back(std::make_shared<BattlePlayerCreatureState>(character->GetAsset()->BattleCreature()));
  }
}

std::shared_ptr<ViewProvider> ExpeditionsCore::CreateRun(const ExpeditionMapSettings& rules) {
  // The members are overwritten below, so the old run has to be ended and its map destroyed while
  // they still point to it. This also disables the battle view, which is why EnablePart comes
  // later.
  ClearExpedition();
  _expeditionView = Instantiate(*rules.Map(), Owner());
  Add(_expeditionView);
  _expedition = std::make_shared<ExpeditionModel>();
  _battleView->EnablePart();
  // Made last, as it takes the new model and the battle view.
  return std::make_shared<ViewProvider>(this, std::make_shared<BattleViewProvider>(_expedition, _battleView));
}

Task<> ExpeditionsCore::RunSavedExpedition() {
  if (!IsHaveSavedJourney()) co_return;
  // A copy, since the trip's auto save is made while no run exists and empties the record.
  ExpeditionModel::Data saved = *_data._currentExpedition;
  // Loaded before the trip, so a journey whose map settings are not found starts no travel. Its
  // record is then dropped, and IsHaveSavedJourney turns false.
  co_await saved._expedition.Load();
  if (!saved._expedition.GetAsset()) {
    _data._currentExpedition.reset();
    co_return;
  }
  // The record is copied into the step, because the local one ends with this coroutine.
  TravelToMap([self = Ref(*this), saved] { return self->ResumeExpedition(saved); });
}

Task<> ExpeditionsCore::ResumeExpedition(ExpeditionModel::Data saved) {
  // RunSavedExpedition has loaded and checked this asset before the trip.
  const std::shared_ptr<ViewProvider> view = CreateRun(*saved._expedition.GetAsset());
  co_await _expedition->Load(view, Origin(), saved);
  // An interrupted event begins again. Otherwise a point with no next points would leave the
  // player nowhere to go, so its end is run instead; with next points there is nothing to do here.
  // Both tasks are forgotten, not awaited, because they wait for the fader to close and this step
  // is itself part of the trip.
  if (_expedition->IsEventUnfinished()) {
    BeginEventAgain().Forget();
  } else if (_expeditionView->Current()->NextPoints().empty()) {
    // A map whose start leads nowhere.
    GoOnOnArrival(&ExpeditionModel::PointEventEnd).Forget();
  }
}

// Waits frame by frame until the fader is closed, then calls the given step. The model is held
// during the call, so it outlives a ClearExpedition made in the middle of it.
Task<> ExpeditionsCore::GoOnOnArrival(void (ExpeditionModel::*step)()) {
  // Tied to the map, so a run cleared during the wait cancels it and the step is not called on a
  // run that is gone.
  const CancellationToken token = _expeditionView->DestroyToken();
  const Ref<FadePanel> fader = FadePanelShortcuts::FadePanel(this);
  while (fader->IsOpened()) co_await NextFrame(token);
  (Hold(*_expedition).get()->*step)();
}

// The turns played before the save are gone, so a fight that begins again says so once it is on the screen.
Task<> ExpeditionsCore::BeginEventAgain() {
  co_await GoOnOnArrival(&ExpeditionModel::RerunCurrentPoint);
  const std::shared_ptr<BattleModel> battle = _expedition->BattleCore();
  // The event that was run again may be no battle, or its fight may be over already; then there is
  // nothing to announce.
  if (!battle->Data() || battle->IsEnd()) co_return;
  // Leaving the run before the battle screen opens destroys the map, which ends the wait below.
  const CancellationToken token = _expeditionView->DestroyToken();
  const Ref<UIRoot> ui = GetPartUpwards<UIRoot>();
  while (!ui->IsOpened<BattleHUDPanel>()) co_await NextFrame(token);
  const Ref<MainCore> main = Origin()->Origin();
  MainCoreExt::MessageCore(main)->FightBeginsAgain().ShowMessage(main, {});
}

}  // namespace lk
