/*
 * Runs whole battles by itself, so that tests can play hundreds of them. Fight creates a battle
 * from settings and a seed, then lets PlayCard play one card after another until it returns false,
 * ends the turn, and repeats this until the battle is over. PlayCard collects the cards that can
 * be used now, and a strategy chooses among them. The player state and the view belong to the
 * object and are shared by its fights.
 */
#pragma once

#include <algorithm>
#include <functional>

#include "Scripts/GameSystems/Expeditions/Battle/BattleModel.h"
#include "Scripts/GameSystems/Expeditions/Battle/Behaviours/PlayerAI.h"
#include "Scripts/GameSystems/Expeditions/Battle/ExpeditionBattleSettings.h"
#include "Scripts/GameSystems/Expeditions/Model/PlayerState.h"

namespace lk {

/// Plays battles of the game's own content without a view.
class AutoBattle {
 public:
  /// Chooses one of the current creature's playable cards and its target, or nothing to end the turn.
  struct Move {
    CardItem* card = nullptr;
    CreatureModel* target = nullptr;
  };
  using Strategy = std::function<Move(const std::vector<CardItem*>& playable)>;

  AutoBattle(std::initializer_list<std::string_view> squad, std::span<const std::string> deck) {
    player.Stats.EnemyHealthMod = 1;
    for (const auto guid : squad)
      player.PlayerSquad.push_back(std::make_shared<BattlePlayerCreatureState>(Asset<BattlePlayerCreature>(guid)));
    for (const auto& guid : deck)
      player.EquipAbilities.push_back(std::make_shared<CardEntity>(Asset<CardSettings>(guid)));
  }

  /// Any card on any of its targets.
  static Strategy Careless(int seed) {
    // The generator lives inside the strategy and moves on with each choice, so a replay needs a
    // new strategy from the same seed.
    return [random = Random(seed)](const std::vector<CardItem*>& playable) mutable {
      // Relies on PlayCard never passing an empty list, since the remainder by zero is undefined.
      CardItem* card = playable[static_cast<size_t>(random.Next()) % playable.size()];
      const CreatureList targets = card->GetPotentialTargets();
      return Move{card, targets[static_cast<size_t>(random.Next()) % targets.size()]};
    };
  }

  /// The battle's creatures stay as they ended until the next fight.
  BattleResult Fight(const Asset<ExpeditionBattleSettings>& settings, int seed, const Strategy& strategy) {
    battle->CreateBattle(_view, player, {}, std::make_shared<BattleData>(BattleData{.Battle = settings, .Seed = seed}))
        .StartBattle();
    while (!battle->IsEnd()) {
      while (PlayCard(strategy)) {
      }
      battle->TurnEnd();
    }
    return battle->Data()->Result;
  }

  int CardUses() const { return _view.uses; }

  PlayerState player;
  std::shared_ptr<BattleModel> battle = std::make_shared<BattleModel>();

 private:
  struct Counter final : FakeBattleViewProvider {
    void UseItem(CreatureModel& /*source*/, Creatures /*targets*/, CardItem& /*card*/,
                 NodesGroup& /*effects*/) override {
      ++uses;
    }

    // Never reset between fights, so the uses of one fight are the difference of two readings.
    int uses = 0;
  };

  bool PlayCard(const Strategy& strategy) {
    // The card just played may have ended the battle or killed its own user, so both are asked
    // again before each card.
    if (battle->IsEnd() || !battle->CurrentCreature()->IsAlive()) return false;
    PlayerAI& ai = *battle->CurrentCreature()->GetPart<PlayerAI>();
    CacheList<CardItem*> playable;
    for (const auto& card : ai.Abilities()) {
      if (ai.CanPlay(*card) && card->CanInvoke()) playable.push_back(card.get());
    }
    const Move move = playable.empty() ? Move() : strategy(playable);
    if (!move.card) return false;

    CacheList<std::string> guids;
    // A card that hits all takes every potential target, whichever one the strategy chose; other
    // cards keep only the chosen one.
    for (const CreatureModel* target : move.card->GetPotentialTargets()) {
      if (target == move.target || move.card->Item().UsingType() == TargetCount::All) guids.push_back(target->Guid());
    }
    ai.UseCard(*move.card, guids);
    return true;
  }

  Counter _view;
};

}  // namespace lk
