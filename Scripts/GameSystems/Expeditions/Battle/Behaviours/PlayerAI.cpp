/*
 * Keeps a player creature's cards and mana through the battle. Cards come from the constructor and
 * from the deck, a turn only hands control to the view, and each round ticks the cooldowns and
 * adds mana.
 */
#include "Scripts/GameSystems/Expeditions/Battle/Behaviours/PlayerAI.h"

#include "Engine/Core/UnknownValue.h"
#include "Scripts/GameSystems/Expeditions/Battle/CreatureModel.h"
#include "Scripts/GameSystems/Expeditions/Battle/IBattleViewProvider.h"

namespace lk {

PlayerAI::PlayerAI(CreatureModel& owner, std::span<const Asset<CardSettings>> abilities) {
  _abilities.reserve(abilities.size());
  for (const auto& card : abilities) _abilities.push_back(std::make_shared<CardItem>(owner, *card));
}

void PlayerAI::ChangeMana(ManaLogic logic, int amount) {
  switch (logic) {
    case ManaLogic::Increase:
      return ChangeMana(amount);
    case ManaLogic::Decrease:
      // Subtracts directly, since negating the lowest int would overflow. Mana 1 less 5 gives -4,
      // which `SetMana` raises to 0.
      return SetMana(SaturatingSubtract(_mana, amount));
    case ManaLogic::Set:
      return SetMana(amount);
  }
  ThrowUnknown(logic);
}

void PlayerAI::AddAbilities(std::span<const std::shared_ptr<CardEntity>> deck) {
  // Appends to the cards already held, so the constructor's abilities keep their places.
  for (const auto& card : deck) _abilities.push_back(std::make_shared<CardItem>(*Origin(), *card->Settings()));
}

void PlayerAI::TurnBegin(NodesGroup& /*group*/) { BattleView().PlayerTurnBegin(*Origin()); }

void PlayerAI::OnRound() {
  for (const auto& card : _abilities) card->TickCooldown();
  ChangeMana(kManaPerTurn);
}

}  // namespace lk
