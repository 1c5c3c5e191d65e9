/*
 * Refills a card list from adapters, pairing each with the current LocCore for its texts.
 */
#include "Scripts/UI/Expeditions/Cards/CardUIItem.h"

#include "Scripts/Cores/Localization/LocCore.h"

namespace lk {

void ShowCards(CardList& list, const CardAdapters& cards, const CardList::OnSelect& onSelect) {
  list.Clear();
  for (const auto& card : cards) list.AddItem({LocCore::Current(), card}, onSelect);
}

}  // namespace lk
