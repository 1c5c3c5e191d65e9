#include "Scripts/GameSystems/Expeditions/Battle/Behaviours/CreatureBehaviour.h"

#include "Scripts/GameSystems/Expeditions/Battle/BattleMessages.h"
#include "Scripts/GameSystems/Expeditions/Battle/BattleModel.h"
#include "Scripts/GameSystems/Expeditions/Battle/Behaviours/PlayerAI.h"

namespace lk {

// Pays for a card, plays it and then announces the use, unless the play ended the battle. The mana
// is gone before the card's effects run, so they see what is left. Payment goes through the
// `PlayerAI` part, which the creature must have.
void CreatureBehaviour::UseCard(CardItem& card, std::span<const std::string> targetGuids) {
  BattleModel& battle = *Origin()->Battle();
  OriginParts().GetPart<PlayerAI>()->ChangeMana(-card.ManaCost());
  battle.UseItem(card, *Origin(), targetGuids);
  if (!battle.IsEnd()) Log::Guarded(this, [&] { UseCardMessage::Send(card); });
}

IBattleViewProvider& CreatureBehaviour::BattleView() const { return Origin()->Battle()->ViewProvider(); }

}  // namespace lk
