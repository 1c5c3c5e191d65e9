#pragma once

#include <memory>
#include <string>

#include "Engine/Core/Callback.h"
#include "Engine/Core/Ref.h"
#include "Scripts/Framework/UI/APanelData.h"
#include "Scripts/Framework/UI/PanelWithData.h"
#include "Scripts/GameSystems/Expeditions/Model/PlayerState.h"
#include "Scripts/UI/Expeditions/Cards/CardUIItem.h"
#include "Scripts/UI/Expeditions/Prepare/ExpeditionPreparePanel.h"

namespace lk {

class DecorationButton;
class Label;

struct DeckCreatorPanelData : APanelData {
  /// Gives the limits and takes the finished deck.
  std::shared_ptr<ExpeditionPreparePanel::PanelState> PlayerState;
  Callback<void()> CompleteCallback;
};

/// Builds a deck of an exact size within a mana budget, from the cards of all the equipment that the hero owns.
class DeckCreatorPanel final : public PanelWithData<DeckCreatorPanelData> {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnActivated() override;
  void OnDeactivated() override;
  void OnSelectOpened(Ref<CardUIItem> view);
  void OnSelectDeck(Ref<CardUIItem> view);
  void OnDone();
  void Refresh();
  void UpdatePotentialCardsInteraction(int size, int cost);
  void UpdateText(int size, int cost);

  CardList _knownCards;
  CardList _deck;
  Ref<Label> _deckSize;
  Ref<Label> _deckCost;
  std::string _deckSizeKey;
  std::string _deckCostKey;
  Ref<DecorationButton> _doneButton;
};

}  // namespace lk
