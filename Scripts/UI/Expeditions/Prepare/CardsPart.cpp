/*
 * Rebuilds the card list of the preparation screen from the equipment worn at the moment.
 * UpdateData joins the cards of the pieces in the order of WornEquipment and then shows them
 * together.
 */
#include "Scripts/UI/Expeditions/Prepare/CardsPart.h"

#include <algorithm>

#include "Engine/Assets/Asset.h"
#include "Engine/Serialization/Codecs.h"
#include "Engine/UI/UIRect.h"
#include "Scripts/Framework/UI/UIRoot.h"
#include "Scripts/GameSystems/Expeditions/Equipment/PlayerEquipment.h"
#include "Scripts/GameSystems/Expeditions/ExpeditionsCore.h"
#include "Scripts/GameSystems/Expeditions/ExpeditionsCoreShortcuts.h"
#include "Scripts/UI/Expeditions/Cards/CardAdapter.h"

namespace lk {

void CardsPart::UpdateData() {
  CardAdapters cards;
  for (const Asset<PlayerEquipment>& piece : ExpeditionsCoreShortcuts::ExpeditionsCore(Origin())->WornEquipment()) {
    // Appends without looking for duplicates: a card brought by two pieces is listed twice.
    std::ranges::copy(CardAdapter::Of(piece->ItemCards()), std::back_inserter(cards));
  }
  ShowCards(_deckCards, cards);
}

void CardsPart::Describe(Fields& fields) { fields("_deckCards", _deckCards); }

}  // namespace lk
