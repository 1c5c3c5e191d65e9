#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Assets/Asset.h"
#include "Engine/Core/Callback.h"
#include "Engine/Core/Ref.h"
#include "Engine/Tasks/Task.h"
#include "Scripts/Cores/Game/TypeOfLog.h"
#include "Scripts/Framework/PartSystem/IModelOrigin.h"
#include "Scripts/GameSystems/Expeditions/Map/ExpeditionMapRoot.h"
#include "Scripts/GameSystems/Expeditions/Model/PlayerState.h"
#include "Scripts/GameSystems/Expeditions/Model/SavableRandom.h"
#include "Scripts/GameSystems/Expeditions/Settings/ExpeditionMapSettings.h"

namespace lk {

class BattleModel;
class ExpeditionEvent;
class Fields;
class GameCore;
class IExpeditionEvent;
class LootItemState;
class ViewProvider;
struct BattleData;

/// One run: its seeded random source, the hero's state and the battle. Shared-owned; ExpeditionsCore holds it from
/// Begin or Load until End.
class ExpeditionModel final : public IModelOrigin<ExpeditionModel> {
 public:
  using LogAction = Callback<void(TypeOfLog, const std::string&)>;

  struct Data {
    void Describe(Fields& fields);

    SavableRandom::Data _random;
    PlayerState::Data _playerState;
    ExpeditionMapSettingsState _expedition;
    ExpeditionMapRoot::Data _mapState;
    /// Set when the last point's event had not ended: the rest of the record is then the run as that event began,
    /// and a load begins the event again. Older saves lack it.
    bool _eventUnfinished = false;
  };

  explicit ExpeditionModel(LogAction logAction = {});

  Ref<ViewProvider> GetViewProvider() const;
  const std::shared_ptr<BattleModel>& BattleCore() const { return _battleCore; }
  const std::shared_ptr<PlayerState>& GetPlayerState() const { return _playerState; }
  const Asset<ExpeditionMapSettings>& MapSettings() const { return _mapSettings; }
  SavableRandom& GetRandom() { return _random; }
  Ref<GameCore> GetGameCore() const { return _gameCore; }
  Ref<ExpeditionMapRoot> MapRoot() const;

  void Begin(std::shared_ptr<ViewProvider> viewProvider, Ref<GameCore> gameCore,
             std::shared_ptr<PlayerState> playerState, Asset<ExpeditionMapSettings> rules);
  /// The expedition's asset in `data` must be loaded already.
  Task<> Load(std::shared_ptr<ViewProvider> viewProvider, Ref<GameCore> gameCore, Data data);
  /// During a point's event, the run as that event began.
  Data Save() const;
  /// True from the moment a point is entered until its event has ended, and after loading a save made meanwhile.
  bool IsEventUnfinished() const { return _eventStart.has_value(); }
  /// Begins again the event of the point the hero stands on, as a load made during it requires.
  void RerunCurrentPoint();
  void End() { Holder().Disable(); }
  void Log(TypeOfLog type, const std::string& message) const { _logAction(type, message); }

  /// Runs the event of the point just entered. One that is missing or incomplete is logged and ends the point.
  void OnRunPoint(Ref<IExpeditionEvent> point);
  void RunEvent(Asset<ExpeditionEvent> eventSettings);
  void StartBattle(std::shared_ptr<BattleData> data);
  void OnBattleEnd(std::shared_ptr<BattleData> data);
  /// Draws from the run's random source.
  std::vector<std::shared_ptr<LootItemState>> GetLoot(const BattleData& data);
  /// Returns to the map, or ends the run after its last point.
  void PointEventEnd();

 private:
  LogAction _logAction;
  SavableRandom _random;
  std::shared_ptr<BattleModel> _battleCore;
  std::shared_ptr<ViewProvider> _viewProvider;
  std::shared_ptr<PlayerState> _playerState;
  Asset<ExpeditionMapSettings> _mapSettings;
  Ref<GameCore> _gameCore;
  /// Taken before a point's event draws anything or changes the hero, so that a save made during the event can
  /// neither skip it nor keep half of it.
  std::optional<Data> _eventStart;
};

}  // namespace lk
