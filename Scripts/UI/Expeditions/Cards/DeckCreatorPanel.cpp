/*
 * Offers the cards of bought equipment on one side and collects the player's picks in a second
 * list. A click on an offered card adds a copy to the deck, and a click on a deck card removes it;
 * both end in Refresh, which recounts the deck and updates buttons and texts. The player state is
 * written on completion, so until then the deck exists just as views.
 */
#include "Scripts/UI/Expeditions/Cards/DeckCreatorPanel.h"

#include "Engine/Assets/Asset.h"
#include "Engine/Core/Format.h"
#include "Engine/Core/OrderedSet.h"
#include "Engine/Serialization/Codecs.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/UIRect.h"
#include "Scripts/Cores/Localization/LocShortcuts.h"
#include "Scripts/Cores/Messages/ColorsCore.h"
#include "Scripts/Framework/UI/DecorationButton.h"
#include "Scripts/Framework/UI/PanelBase.h"
#include "Scripts/Framework/UI/UIRoot.h"
#include "Scripts/GameSystems/Expeditions/Cards/CardSettings.h"
#include "Scripts/GameSystems/Expeditions/Equipment/EquipmentState.h"
#include "Scripts/GameSystems/Expeditions/Equipment/PlayerEquipment.h"
#include "Scripts/GameSystems/Expeditions/ExpeditionsCore.h"
#include "Scripts/GameSystems/Expeditions/ExpeditionsCoreShortcuts.h"
#include "Scripts/UI/Expeditions/Cards/CardAdapter.h"

namespace lk {

void DeckCreatorPanel::OnActivated() {
  // A set, so a card that several pieces of equipment share is offered once.
  OrderedSet<Asset<CardSettings>> known;
  for (const auto& state : ExpeditionsCoreShortcuts::ExpeditionsCore(Origin())->Equipments()) {
    if (!state->IsWasBuy) continue;
    for (const Asset<CardSettings>& card : state->GetAsset()->ItemCards()) known.Add(card);
  }
  ShowCards(_knownCards, CardAdapter::Of(known), Bind(this, &DeckCreatorPanel::OnSelectOpened));
  _knownCards.View().Sort();
  _doneButton->AddListener(this, &DeckCreatorPanel::OnDone);
  // Needed after the lists are filled, to apply the limits to the new views and write the first
  // counts.
  Refresh();
}

void DeckCreatorPanel::OnDeactivated() {
  _doneButton->RemoveListeners(this);
  _knownCards.Clear();
  _deck.Clear();
}

void DeckCreatorPanel::OnSelectOpened(Ref<CardUIItem> view) {
  // The offered view stays where it is, so the same card can be picked more than once while the
  // limits allow it.
  _deck.AddItem(view->Item(), Bind(this, &DeckCreatorPanel::OnSelectDeck));
  Refresh();
}

void DeckCreatorPanel::OnSelectDeck(Ref<CardUIItem> view) {
  _deck.RemoveItem(view);
  Refresh();
}

void DeckCreatorPanel::OnDone() {
  if (!IsActive()) return;
  const auto data = Data();
  // The old deck is replaced, not extended. The views are read before Close, since OnDeactivated
  // clears them.
  data->PlayerState->Deck.clear();
  for (const Ref<CardUIItem> view : _deck.Items()) {
    // Each view gets a state of its own, so two copies of one card do not share it.
    data->PlayerState->Deck.push_back(
        std::make_shared<CardSettingsState>(view->Item().Info->JourneyItem.As<CardSettings>()));
  }
  Close();
  data->CompleteCallback();
}

void DeckCreatorPanel::Refresh() {
  // The cost is summed afresh from the views, which leaves no running total to keep in step with
  // them.
  int cost = 0;
  for (const Ref<CardUIItem> view : _deck.Items()) cost += view->Item().Info->ManaCost;
  UpdatePotentialCardsInteraction(_deck.View().Count(), cost);
  UpdateText(_deck.View().Count(), cost);
}

void DeckCreatorPanel::UpdatePotentialCardsInteraction(int size, int cost) {
  const auto& limits = Data()->PlayerState->Stats;
  const bool isFull = size == limits.DeckSize;
  for (const Ref<CardUIItem> view : _knownCards.Items()) {
    // A card must fit what is left of the budget: with a DeckCost of 20 and 17 spent, cards of up
    // to 3 mana stay enabled. A full deck disables them all.
    view->SetInteractable(!isFull && view->Item().Info->ManaCost <= limits.DeckCost - cost);
  }
  // Done depends on the size alone; the budget is kept by the check on each offered card.
  _doneButton->SetInteractable(isFull);
}

void DeckCreatorPanel::UpdateText(int size, int cost) {
  const auto& limits = Data()->PlayerState->Stats;
  std::string sizeText = std::to_string(size);
  // Red marks a deck that is not yet of the required size.
  if (size != limits.DeckSize) sizeText = ColorsCore::ColorizeString(sizeText, ColorsCore::Red);
  _deckSize->SetText(Format("{0}: {1}/{2}", LocShortcuts::GetLoc(Origin(), _deckSizeKey), sizeText, limits.DeckSize));
  _deckCost->SetText(Format("{0}: {1}/{2}", LocShortcuts::GetLoc(Origin(), _deckCostKey), cost, limits.DeckCost));
}

void DeckCreatorPanel::Describe(Fields& fields) {
  PanelBase::Describe(fields);
  fields("_knownCards", _knownCards);
  fields("_deck", _deck);
  fields("_deckSize", _deckSize);
  fields("_deckCost", _deckCost);
  fields("_deckSizeKey", _deckSizeKey);
  fields("_deckCostKey", _deckCostKey);
  fields("_doneButton", _doneButton);
}

}  // namespace lk
