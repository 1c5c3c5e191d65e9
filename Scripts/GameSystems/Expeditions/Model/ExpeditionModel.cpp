/*
 * Runs one expedition: it owns the player's state, the run's random numbers and the battle, and
 * reaches the map through the view provider. Begin or Load sets the run up, OnRunPoint starts the
 * event of an entered point, and PointEventEnd goes back to the map or ends the journey. While an
 * event is unfinished, _eventStart holds a copy of the run from before it, and Save returns that
 * copy instead of the live state. StartBattle and OnBattleEnd frame a battle that an event sets
 * off.
 */
#include "Scripts/GameSystems/Expeditions/Model/ExpeditionModel.h"

#include <limits>
#include <utility>

#include "Engine/Core/Format.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Serialization/Codecs.h"
#include "Engine/Serialization/Serializer.h"
#include "Scripts/Cores/Game/GameCore.h"
#include "Scripts/Cores/Game/GameCoreShortcuts.h"
#include "Scripts/Framework/UI/UIRoot.h"
#include "Scripts/GameSystems/Expeditions/Battle/BattleData.h"
#include "Scripts/GameSystems/Expeditions/Battle/BattleModel.h"
#include "Scripts/GameSystems/Expeditions/Battle/ExpeditionBattleSettings.h"
#include "Scripts/GameSystems/Expeditions/Battle/RewardGroups.h"
#include "Scripts/GameSystems/Expeditions/Events/ExpeditionEvent.h"
#include "Scripts/GameSystems/Expeditions/Events/MapEvents.h"
#include "Scripts/GameSystems/Expeditions/ExpeditionsCore.h"
#include "Scripts/GameSystems/Expeditions/ExpeditionsCoreShortcuts.h"
#include "Scripts/GameSystems/Expeditions/Loot/LootItem.h"
#include "Scripts/GameSystems/Expeditions/Map/ExpeditionPoint.h"
#include "Scripts/GameSystems/Expeditions/View/ViewProvider.h"
#include "Scripts/UI/Expeditions/Map/MapHUDPanel.h"

namespace lk {

ExpeditionModel::ExpeditionModel(LogAction logAction)
    : _logAction(std::move(logAction)),
      _random(Random::Global().Next(std::numeric_limits<int>::min(), std::numeric_limits<int>::max())),
      _battleCore(std::make_shared<BattleModel>()) {
  Add(_battleCore);
}

Ref<ViewProvider> ExpeditionModel::GetViewProvider() const { return _viewProvider; }

Ref<ExpeditionMapRoot> ExpeditionModel::MapRoot() const { return GetViewProvider()->ExpeditionView(); }

void ExpeditionModel::Begin(std::shared_ptr<ViewProvider> viewProvider, Ref<GameCore> gameCore,
                            std::shared_ptr<PlayerState> playerState, Asset<ExpeditionMapSettings> rules) {
  _viewProvider = std::move(viewProvider);
  _gameCore = gameCore;
  _playerState = std::move(playerState);
  _mapSettings = rules;
  // MapRoot goes through _viewProvider, so that must be set by now. The parts are enabled last,
  // when the map has been built.
  MapRoot()->Generate();
  Holder().Enable();
}

// The arguments are taken by value because this is a coroutine: references could be gone by the
// time it resumes after the wait for PlayerState.
Task<> ExpeditionModel::Load(std::shared_ptr<ViewProvider> viewProvider, Ref<GameCore> gameCore, Data data) {
  _viewProvider = std::move(viewProvider);
  _gameCore = gameCore;
  _mapSettings = data._expedition.GetAsset();
  MapRoot()->Load(data._mapState);
  // Before saves said so, one made on the last point could only have been made during its event. A point that the
  // replay no longer reaches had its event finished before.
  const std::vector<std::string>& saved = data._mapState._completedPoints;
  // The map cuts its list where the replay stops, so equal lengths mean that every saved point was
  // reached. With three points saved and two replayed, the run stands before the third and has no
  // event to repeat.
  const bool isReplayed = !saved.empty() && MapRoot()->Save()._completedPoints.size() == saved.size();
  if (isReplayed && (data._eventUnfinished || MapRoot()->Current()->NextPoints().empty())) {
    data._eventUnfinished = true;
    // A copy of its own: the loaded hero edits its records in place.
    _eventStart = Serializer::DeepCopy(data);
  }
  _random.Load(data._random);
  _playerState = co_await PlayerState::Load(data._playerState);
  Holder().Enable();
}

ExpeditionModel::Data ExpeditionModel::Save() const {
  // A save made halfway through an event would hold some of its effects, and running the event
  // again would apply them twice. The copy keeps the caller from changing the stored start.
  if (_eventStart) return Serializer::DeepCopy(*_eventStart);
  return {_random.Save(), Ref<PlayerState>(_playerState)->Save(), ExpeditionMapSettingsState(_mapSettings),
          MapRoot()->Save()};
}

void ExpeditionModel::OnRunPoint(Ref<IExpeditionEvent> point) {
  const auto self = Hold(*this);
  _eventStart.reset();  // so that Save gives the run as it stands
  // Taken before Invoke, so that nothing the event does to the hero or to the random numbers is in
  // it.
  _eventStart = Serializer::DeepCopy(Save());
  _eventStart->_eventUnfinished = true;
  GameCoreShortcuts::UIRoot(_gameCore)->Close<MapHUDPanel>();
  try {
    point->Invoke(*this);
  } catch (const std::exception& error) {
    lk::Log::Error(Format("The point's event cannot run: {}", error.what()), MapRoot()->Current().Get());
    PointEventEnd();
  }
}

// The map's list already has this point, so the event is run directly and not through a click,
// which would look only among the points that follow.
void ExpeditionModel::RerunCurrentPoint() { OnRunPoint(MapRoot()->Current()->GetEvent()); }

void ExpeditionModel::RunEvent(Asset<ExpeditionEvent> eventSettings) { _viewProvider->OnRunEvent(eventSettings); }

void ExpeditionModel::StartBattle(std::shared_ptr<BattleData> data) {
  const ExpeditionBattleSettings& battle = *data->Battle;
  // The seed comes from the run's own generator, whose state is saved. An event repeated from its
  // start therefore gives its battle the same seed, if the same numbers are drawn before it.
  data->Seed = _random.Next();
  _battleCore->CreateBattle(_viewProvider->GetBattleView(), *_playerState, Bind(this, &ExpeditionModel::Log), data);
  ExpeditionsCoreShortcuts::ExpeditionsCore(_gameCore)->PlayBattleMusic(battle.SpecialAudio());
  _viewProvider->BattleBegin(_battleCore);
}

void ExpeditionModel::OnBattleEnd(std::shared_ptr<BattleData> data) {
  // Loot that the data already has is kept, so a second call with the same data does not draw
  // again.
  if (!data->Loot) data->Loot = GetLoot(*data);
  _viewProvider->OnBattleEnd(std::move(data));
}

std::vector<std::shared_ptr<LootItemState>> ExpeditionModel::GetLoot(const BattleData& data) {
  std::vector<std::shared_ptr<LootItemState>> loot;
  const auto add = [&](const std::vector<Asset<LootItem>>& items) {
    for (const Asset<LootItem>& item : items) {
      if (item) loot.push_back(std::make_shared<LootItemState>(item));
    }
  };
  const ExpeditionBattleSettings& battle = *data.Battle;
  // Only a win draws from the battle's main list. The additional loot and the groups are added
  // whatever the result, so a lost battle can still give items.
  if (data.Result == BattleResult::PlayerWin) add(_random.TakeRandom(battle.Loot(), 1));
  add(battle.AdditionalLoot());
  for (const auto& group : battle.LootGroup()) add(group->GetLoot(*_gameCore));
  return loot;
}

void ExpeditionModel::PointEventEnd() {
  const auto self = Hold(*this);
  // A battle that an answer started plays after the event's panel has closed; the point ends with that battle.
  if (!_battleCore->Data() || _battleCore->IsEnd()) _eventStart.reset();
  // Unless a battle is still going on, the stored start is gone by now, so a save made from here
  // on has the event's results in it.
  if (MapRoot()->IsExpeditionComplete()) {
    _viewProvider->JourneyRegularEnd();
  } else {
    ExpeditionsCoreShortcuts::ExpeditionsCore(_gameCore)->ResumeMapMusic();
    GameCoreShortcuts::UIRoot(_gameCore)->Open<MapHUDPanel>();
  }
}

void ExpeditionModel::Data::Describe(Fields& fields) {
  fields("_random", _random);
  fields("_playerState", _playerState);
  fields("_expedition", _expedition);
  fields("_mapState", _mapState);
  fields("_eventUnfinished", _eventUnfinished);
}

}  // namespace lk
