/*
 * Declares a read-only view of a set of cards, which arrive in the panel's data, are listed on
 * activation and cleared on deactivation.
 */
#pragma once

#include "Scripts/Framework/UI/APanelData.h"
#include "Scripts/Framework/UI/PanelWithData.h"
#include "Scripts/GameSystems/Expeditions/Cards/CardActions.h"
#include "Scripts/UI/Expeditions/Cards/CardAdapter.h"
#include "Scripts/UI/Expeditions/Cards/CardUIItem.h"

namespace lk {

struct DeckViewPanelData : APanelData {
  // May come in any order, but without null entries, since sorting compares through the pointers.
  CardAdapters Cards;
};

/// The run's deck, to look at.
class DeckViewPanel final : public PanelWithData<DeckViewPanelData> {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnActivated() override;
  void OnDeactivated() override { _deckView.Clear(); }

  CardList _deckView;
};

}  // namespace lk
