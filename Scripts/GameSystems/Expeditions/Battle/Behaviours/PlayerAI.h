/*
 * Holds the cards and mana of a creature led by the player. Every change of mana ends in
 * `SetMana`, which keeps it within the limits, and `CanPlay` reads the result together with the
 * card's cooldown.
 */
#pragma once

#include "Scripts/GameSystems/Expeditions/Battle/Behaviours/CreatureBehaviour.h"
#include "Scripts/GameSystems/Expeditions/Cards/CardEntity.h"
#include "Scripts/GameSystems/Expeditions/Cards/CardItem.h"

namespace lk {

// `Set` replaces the mana, while the other two move it by the amount. The result is clamped in
// each case.
enum class ManaLogic { Increase, Decrease, Set };

/// A squad member's cards and mana. Its turn belongs to the player.
class PlayerAI final : public CreatureBehaviour {
 public:
  static constexpr int kMaxMana = 2;
  static constexpr int kManaPerTurn = 1;

  PlayerAI(CreatureModel& owner, std::span<const Asset<CardSettings>> abilities);

  int Mana() const { return _mana; }
  void SetMana(int mana) { _mana = std::clamp(mana, 0, kMaxMana); }
  // Gains above the maximum are lost: 2 plus 1 is clamped back to 2. A negative change is a
  // payment and stops at 0.
  void ChangeMana(int change) { SetMana(SaturatingAdd(_mana, change)); }
  void ChangeMana(ManaLogic logic, int amount);
  static int MaxMana() { return kMaxMana; }
  static int EveryTurnMana() { return kManaPerTurn; }

  const std::vector<std::shared_ptr<CardItem>>& Abilities() const { return _abilities; }
  void AddAbilities(std::span<const std::shared_ptr<CardEntity>> deck);
  /// Even a free card needs some mana.
  bool CanPlay(const CardItem& card) const { return _mana > 0 && _mana >= card.ManaCost() && card.CooldownLeft() == 0; }

  void BattleBegin() override {}
  void TurnBegin(NodesGroup& group) override;
  void OnRound() override;

 private:
  std::vector<std::shared_ptr<CardItem>> _abilities;
  // Starts empty, so no card can be played until a round or an effect adds mana.
  int _mana = 0;
};

}  // namespace lk
