/*
 * Drives the battle forward until a squad member has to act or a result is set. One loop starts
 * the next creature's turn, or a new round when the round's list is used up. A turn stays open
 * from DoNextTurn to TurnEnd: if it is closed at once the loop goes on, and if not the loop
 * returns and the later TurnEnd resumes it.
 */
#include "Engine/Core/ScopeExit.h"
#include "Scripts/GameSystems/Expeditions/Battle/BattleMessages.h"
#include "Scripts/GameSystems/Expeditions/Battle/BattleModel.h"
#include "Scripts/GameSystems/Expeditions/Battle/Behaviours/CreatureBehaviour.h"
#include "Scripts/GameSystems/Expeditions/Visual/NodesGroup.h"

namespace lk {

namespace {

/// Enemies before the squad, and the hero before the companions.
int TurnRank(const CreatureModel& creature) {
  // On the right a main creature gets 0 and others 1; on the left the hero gets 2 and companions
  // 3.
  return (creature.Side() == BattleSide::Left ? 2 : 0) + (creature.IsMainCreature() ? 0 : 1);
}

// Must be one more than the highest TurnRank, or the creatures of the last rank would be left out
// of the round.
constexpr int kTurnRanks = 4;

}  // namespace

// Logs an exception and lets the battle go on. The rest of the work is abandoned, so a loop inside
// it ends at the creature that threw.
template <class Work>
void BattleModel::Reported(Work work) {
  try {
    work();
  } catch (const std::exception& error) {
    _log(TypeOfLog::Error, error.what());
  }
}

void BattleModel::StartBattle() {
  EnablePart();
  RunUntilPlayerTurn();
}

void BattleModel::TurnEnd() {
  // The turn is closed before the creature is told, so a repeated or nested call returns here.
  if (IsEnd() || !std::exchange(_isTurnOpen, false)) return;
  Log::Guarded(this, [&] { _currentCreature->TurnEnd(); });
  CheckBattleState();
  RunUntilPlayerTurn();
}

// An enemy ends its turn from inside this loop. Going on here, not in that call, keeps the stack flat.
void BattleModel::RunUntilPlayerTurn() {
  if (std::exchange(_isRunning, true)) return;
  const ScopeExit finish([this] { _isRunning = false; });

  // The count starts anew with each call: 50 rounds may pass, and needing a 51st gives the AI the
  // win.
  for (int rounds = 0; !IsEnd() && !_isTurnOpen;) {
    if (_currentIndex + 1 < std::ssize(_roundCreatures)) {
      DoNextTurn();
    } else if (++rounds <= kMaxUnattendedRounds) {
      NewRound();
    } else {
      CompleteBattle(BattleResult::AIWin);
    }
  }
}

void BattleModel::NewRound() {
  Reported(&RoundEndMessage::Send);
  PrepareRoundCreatures();
  const auto group = NewGroup();
  Reported([&] {
    for (CreatureModel* creature : _roundCreatures) creature->OnRound(*group);
  });
  ViewProvider().OnNewRound(*group, Fighting());
  CheckBattleState();
}

void BattleModel::PrepareRoundCreatures() {
  _currentIndex = -1;
  CreatureList acting = Fighting();
  // In the first round only the left side acts, though every fighter's behaviour is told that the
  // battle begins.
  if (std::exchange(_isFirstRound, false)) {
    for (CreatureModel* creature : acting) Log::Guarded(this, [&] { creature->Ai().BattleBegin(); });
    std::erase_if(acting, [](const CreatureModel* creature) { return creature->Side() != BattleSide::Left; });
  } else {
    std::erase_if(acting, std::not_fn(&CreatureModel::IsAlive));
  }

  _roundCreatures.clear();
  // One pass per rank keeps the fighters' order within a rank.
  for (int rank = 0; rank < kTurnRanks; ++rank) {
    std::ranges::copy_if(acting, std::back_inserter(_roundCreatures),
                         [rank](const CreatureModel* creature) { return TurnRank(*creature) == rank; });
  }
}

void BattleModel::DoNextTurn() {
  CreatureModel& creature = *_roundCreatures[static_cast<size_t>(++_currentIndex)];
  _currentCreature = creature;
  // Opened before the behaviour runs, because it may end its turn from inside its own call, and
  // TurnEnd ignores a call while no turn is open.
  _isTurnOpen = true;
  // A creature can fall after the round's list was made; its turn is then closed without acting.
  if (!creature.IsAlive()) {
    TurnEnd();
    return;
  }

  const auto beginning = NewGroup();
  Reported([&] { creature.TurnBegin(*beginning); });
  ViewProvider().PlayGroup(*beginning);

  const auto acting = NewGroup();
  const bool hasActed = Log::Guarded(this, [&] { creature.Ai().TurnBegin(*acting); });
  ViewProvider().PlayGroup(*acting);
  // After an exception the turn may still be open, and the loop would stop as if waiting for the
  // player. If it was already closed, this does nothing.
  if (!hasActed) TurnEnd();
}

void BattleModel::CheckBattleState() {
  if (IsEnd()) return;
  CheckDeath();
  if (const BattleResult result = CheckWin(); result != BattleResult::None) CompleteBattle(result);
}

void BattleModel::CheckDeath() {
  for (const auto& creature : _creatures) {
    // The owning list still holds the fallen, so IsInBattle keeps them from being removed and
    // announced again.
    if (creature->IsAlive() || !creature->IsInBattle()) continue;
    RemoveCreature(*creature);
    ViewProvider().CreatureDie(creature->Guid());
  }
}

BattleResult BattleModel::CheckWin() const {
  // The left side is tested first, so if both sides fall together the player loses.
  if (_state.LeftSide().empty()) return BattleResult::AIWin;
  return _state.RightSide().empty() ? BattleResult::PlayerWin : BattleResult::None;
}

void BattleModel::CompleteBattle(BattleResult result) {
  // Set before the view is told, so that IsEnd already holds and further TurnEnd or
  // CheckBattleState calls do nothing.
  _data->Result = result;
  _roundCreatures.clear();
  ViewProvider().OnBattleEnd(_data);
}

}  // namespace lk
