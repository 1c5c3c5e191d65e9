/*
 * Declares a panel that lists gained cards and tells its opener when it goes away, with both the
 * cards and the callback passed in its data.
 */
#pragma once

#include "Engine/Core/Callback.h"
#include "Scripts/Framework/UI/APanelData.h"
#include "Scripts/Framework/UI/PanelWithData.h"
#include "Scripts/GameSystems/Expeditions/Cards/CardActions.h"
#include "Scripts/UI/Expeditions/Cards/CardAdapter.h"
#include "Scripts/UI/Expeditions/Cards/CardUIItem.h"

namespace lk {

struct EventCardRewardsData : APanelData {
  CardAdapters Cards;
  // Runs on deactivation, after the card list has been cleared.
  Callback<void()> OnClose;
};

/// Shows the cards that an answer has gained.
class EventCardRewardsPanel final : public PanelWithData<EventCardRewardsData> {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnActivated() override;
  void OnDeactivated() override;

  CardList _deckView;
};

}  // namespace lk
