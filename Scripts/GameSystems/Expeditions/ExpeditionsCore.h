#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Assets/Asset.h"
#include "Engine/Core/Bytes.h"
#include "Engine/Core/Callback.h"
#include "Engine/Core/OrderedMap.h"
#include "Engine/Core/OrderedSet.h"
#include "Engine/Core/Ref.h"
#include "Engine/Serialization/Node.h"
#include "Engine/Tasks/Task.h"
#include "Scripts/Cores/Game/SessionContracts.h"
#include "Scripts/Framework/PartSystem/AMonoPart.h"
#include "Scripts/Framework/PartSystem/IMonoOrigin.h"
#include "Scripts/GameSystems/Expeditions/Model/ExpeditionModel.h"
#include "Scripts/GameSystems/Expeditions/Model/PlayerState.h"

namespace lk {

class AudioClip;
class BattlePlayerCreature;
class BattleView;
class EquipmentState;
class ExpeditionDifficultSettings;
class ExpeditionMapRoot;
class ExpeditionMapSettings;
class ExpeditionStats;
class GameCore;
class GamePreset;
class ItemSettings;
class PlayerEquipment;
class ViewProvider;

/// What a run brings home.
using ExpeditionResults = OrderedMap<Asset<ItemSettings>, int>;

/// The session's expedition mode. It leads through the preparation, owns the running expedition with its map, and
/// keeps what outlasts a run: the equipment, the companions and the last difficulty.
class ExpeditionsCore final : public AMonoPart<GameCore>, public IMonoOrigin<ExpeditionsCore>, public ISavable {
 public:
  using Rules = Asset<ExpeditionMapSettings>;
  using Difficulty = Asset<ExpeditionDifficultSettings>;

  static constexpr std::string_view kCoreGuid = "ExpeditionsCore";

  struct Data {
    /// What a new game starts with.
    static Data Of(const GamePreset& preset);
    void Describe(Fields& fields);

    /// In the order it was gained.
    std::vector<std::shared_ptr<EquipmentState>> _equipments;
    /// The GUIDs of the companions' characters.
    OrderedSet<std::string> _squad;
    std::optional<ExpeditionModel::Data> _currentExpedition;
    std::string _lastDifficult;
  };

  /// These two are empty between runs.
  Ref<ExpeditionModel> Expedition() const { return _expedition; }
  Ref<ExpeditionMapRoot> ExpeditionView() const { return _expeditionView; }
  Ref<BattleView> GetBattleView() const { return _battleView; }
  Data& CoreData() { return _data; }
  const Asset<ExpeditionStats>& Upgrades() const { return _upgrades; }

  const std::vector<std::shared_ptr<EquipmentState>>& Equipments() const { return _data._equipments; }
  std::vector<Asset<PlayerEquipment>> WornEquipment() const;
  /// The state of the piece, which is added, neither bought nor worn, when it is new. Empty for a missing asset.
  Ref<EquipmentState> AddNewItem(const Asset<PlayerEquipment>& equipment);
  /// The hero's statistics before difficulty and equipment.
  PlayerState::PlayerStats GetStats(const Rules& rules) const;
  /// With the difficulty's bonus too: what the preparation screen starts from and the run counts with.
  PlayerState::PlayerStats GetStats(const Rules& rules, const Difficulty& difficult) const;

  /// Asks for the difficulty and goes on with StartExpedition.
  void ChooseDifficulty(Rules rules);
  /// Equipment, companions, and then the trip to the map. Cancelling a screen leaves no run behind.
  void StartExpedition(Rules rules, Difficulty difficult);
  /// Makes a run where the player stands, for the developer's launch set-ups.
  void StartFakeExpedition(Rules rules, Difficulty difficult, bool withPrepare);
  bool IsHaveSavedJourney() const { return _data._currentExpedition.has_value(); }
  Task<> RunSavedExpedition();

  /// The worth of the carried items, then the pocket.
  static ExpeditionResults GetResourcesResult(const PlayerState& data);
  static void ConvertItems(const PlayerState& data, GameCore& core);
  void JourneyRegularEnd();
  /// Asks before it quits.
  void JourneyEndByUI();
  /// Goes home with nothing.
  void EndByUI();
  void StopExpeditionByDie() { EndByUI(); }
  void StopExpeditionByTransition() { ClearExpedition(); }

  /// A mini-game leaves the music of home playing; this brings the map's back.
  void ResumeMapMusic();
  /// Without a clip, one of the usual ones.
  void PlayBattleMusic(const Asset<AudioClip>& clip);

  std::string Guid() const override { return std::string(kCoreGuid); }
  Node GetDataObject() override;
  Task<> LoadData(Bytes data) override;
  void Describe(Fields& fields) override;

 private:
  void OnAwake() override;
  void Enable() override { Holder().Enable(); }
  void Disable() override;

  void OnEquipPrepared(Rules rules, Difficulty difficult);
  void OnPrepared(Rules rules, Difficulty difficult);
  void TravelToMap(Callback<Task<>()> runStep);
  Task<> RunExpedition(Rules rules, Difficulty difficult);
  Task<> ResumeExpedition(ExpeditionModel::Data saved);
  /// Once the trip to the map is over.
  Task<> GoOnOnArrival(void (ExpeditionModel::*step)());
  /// The event that the save was made in, from its start.
  Task<> BeginEventAgain();
  void CreateExpedition(const Rules& rules, const Difficulty& difficult);
  std::shared_ptr<PlayerState> CreatePlayer(const Rules& rules, const Difficulty& difficult) const;
  void AddSquad(PlayerState& state) const;
  /// Makes the map and the model, and gives the view side for them.
  std::shared_ptr<ViewProvider> CreateRun(const ExpeditionMapSettings& rules);
  void ClearExpedition();

  Asset<BattlePlayerCreature> _playerCreature;
  Asset<ExpeditionStats> _upgrades;
  Asset<AudioClip> _mapClip;
  std::vector<Asset<AudioClip>> _battleClips;

  Data _data;
  std::shared_ptr<ExpeditionModel> _expedition;
  Ref<ExpeditionMapRoot> _expeditionView;
  Ref<BattleView> _battleView;
};

}  // namespace lk
