/*
 * Fills the hand with the abilities of the creature whose turn begins and sends a chosen card on
 * to the battle view. The PlayerAI found then is kept for later redraws. The hand is not emptied
 * at the end of a turn but at the next beginning or when the part is disabled.
 */
#include "Scripts/GameSystems/Expeditions/Battle/Hud/CardsHand.h"

#include "Engine/Serialization/Fields.h"
#include "Scripts/Cores/Localization/LocShortcuts.h"
#include "Scripts/GameSystems/Expeditions/Battle/Behaviours/PlayerAI.h"
#include "Scripts/GameSystems/Expeditions/Battle/CreatureModel.h"
#include "Scripts/GameSystems/Expeditions/Battle/View/BattleView.h"
#include "Scripts/Location/SpinnerObject.h"

namespace lk {

void CardsHand::PlayerTurnBegin(CreatureModel& model) {
  // Cleared before the check below, so a creature without a PlayerAI leaves an empty hand.
  _items.Clear();
  _player = model.GetPart<PlayerAI>();
  if (!_player) return;
  for (const auto& card : CardAdapter::Of(_player->Abilities()))
    _items.AddItem({LocShortcuts::LocCoreOf(Origin()), card}, Bind(this, &CardsHand::OnSubmit));
  UpdateTurnEndSpinner(*_player);
  UpdateInteractable(*_player);
}

// Spins when no card is affordable: with 2 mana, costs of 3 and 4 start it and a cost of 2 stops
// it. An empty hand also starts it. Cooldowns are not considered.
void CardsHand::UpdateTurnEndSpinner(const PlayerAI& player) {
  const auto isAffordable = [&](const auto& entry) { return entry->Item().Info->ManaCost <= player.Mana(); };
  if (std::ranges::any_of(_items.Items(), isAffordable)) {
    _turnEndSpinner->StopRotate();
  } else {
    _turnEndSpinner->StartRotate();
  }
}

void CardsHand::UpdateInteractable(const PlayerAI& player) {
  for (const auto entry : _items.Items()) {
    // Must come first, because the redraw sets interactability from the cooldown alone and CanPlay
    // has to have the last word.
    entry->UpdateState();
    entry->SetInteractable(player.CanPlay(*entry->GetCardItem()));
  }
}

void CardsHand::OnManaCostUpdated() {
  // Null before the first turn and after a turn of a creature without a PlayerAI.
  if (_player) UpdateInteractable(*_player);
}

void CardsHand::OnSubmit(Ref<CardInHandUI> entry) { Origin()->GetBattleView()->OnSelectItem(entry); }

void CardsHand::Describe(Fields& fields) {
  fields("_items", _items);
  fields("_turnEndSpinner", _turnEndSpinner);
}

}  // namespace lk
