#pragma once

#include "Engine/Core/Callback.h"
#include "Engine/Core/Random.h"
#include "Scripts/Cores/Game/TypeOfLog.h"
#include "Scripts/Framework/Pools/Pool.h"
#include "Scripts/GameSystems/Expeditions/Battle/BattleModelState.h"
#include "Scripts/GameSystems/Expeditions/Battle/CreatureModel.h"
#include "Scripts/GameSystems/Expeditions/Battle/IBattleViewProvider.h"

namespace lk {

class ExpeditionModel;
class PlayerState;

/// The rules of a fight: rounds, turns, card uses and the result. One model serves all the battles of a run.
///
/// It never waits. A call runs on from creature to creature until a squad member is to act or the battle is over, and
/// what the player should see of that goes to the view provider. The creatures in the fight are its parts; the fallen
/// stay in memory until it is disabled or refilled, since buffs and intentions still name them.
class BattleModel final : public APart<ExpeditionModel>, public IModelOrigin<BattleModel> {
 public:
  using LogCallback = Callback<void(TypeOfLog, const std::string&)>;

  /// A fight that runs this many rounds without a turn for the player is lost.
  static constexpr int kMaxUnattendedRounds = 50;

  /// Places both sides and uses up one battle of each of the run's temporary buffs. Starts nothing.
  BattleModel& CreateBattle(Ref<IBattleViewProvider> viewProvider, PlayerState& player, LogCallback log,
                            std::shared_ptr<BattleData> data);
  void StartBattle();

  /// Targets that have left the battle are dropped; without any, nothing happens.
  void UseItem(CardItem& card, CreatureModel& caster, std::span<const std::string> targetGuids);
  void UseItem(CardItem& card, CreatureModel& caster, Creatures targets);
  void TurnEnd();
  /// Removes the fallen and decides the result.
  void CheckBattleState();
  /// Does nothing when the side is full. The newcomer acts from the next round on.
  void SpawnCreature(const BattleAICreature& settings, BattleSide side);

  const std::shared_ptr<BattleData>& Data() const { return _data; }
  bool IsEnd() const { return _data && _data->Result != BattleResult::None; }
  /// Every random choice inside the battle draws from this.
  Random& GetRandom() { return _random; }
  IBattleViewProvider& ViewProvider() const { return *_viewProvider; }
  /// A group for the steps of one action; muted when nobody watches.
  Rented<NodesGroup> NewGroup() const;
  /// Shared by all creatures, and kept from battle to battle.
  ValueContainer& PlayerValues() { return _playerValues; }
  float EnemyHealthMod() const { return _enemyHealthMod; }
  /// The creature whose turn was started last.
  const Ref<CreatureModel>& CurrentCreature() const { return _currentCreature; }

  CreatureList Enemies() const { return _state.RightSide(); }
  CreatureList GetAlliesFor(const CreatureModel& creature) const { return _state.GetAlliesFor(creature); }
  CreatureList GetEnemiesFor(const CreatureModel& creature) const { return _state.GetEnemiesFor(creature); }
  /// Those still in the battle, in the order they entered it.
  CreatureList GuidsToCreatures(std::span<const std::string> guids) const;

 protected:
  void Enable() override;
  void Disable() override;

 private:
  void SpawnPlayer(PlayerState& player);
  void AddEnemy(const BattleAICreature& settings, BattleSide side, bool isSummoned);
  void AddCreature(const std::shared_ptr<CreatureModel>& creature, const CreatureSettings& settings, int position,
                   BattleSide side, bool isSummoned);
  void RemoveCreature(CreatureModel& creature);
  void Clear();
  CreatureList Fighting() const;

  void RunUntilPlayerTurn();
  void NewRound();
  void PrepareRoundCreatures();
  void DoNextTurn();
  void CheckDeath();
  BattleResult CheckWin() const;
  void CompleteBattle(BattleResult result);
  template <class Work>
  void Reported(Work work);

  std::shared_ptr<BattleData> _data;
  Ref<IBattleViewProvider> _viewProvider;
  LogCallback _log;
  Random _random{0};
  ValueContainer _playerValues;
  float _enemyHealthMod = 1;

  std::vector<std::shared_ptr<CreatureModel>> _creatures;
  BattleModelState _state;

  std::vector<CreatureModel*> _roundCreatures;
  int _currentIndex = -1;
  Ref<CreatureModel> _currentCreature;
  bool _isFirstRound = true;
  bool _isTurnOpen = false;
  bool _isRunning = false;
};

}  // namespace lk
