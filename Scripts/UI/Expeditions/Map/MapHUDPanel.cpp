/*
 * Connects three buttons over the map to their actions while the panel is active: ending the
 * journey, opening the deck and opening the menu. Each handler finds what it needs through
 * Origin() at the click, so the panel keeps no game state of its own.
 */
#include "Scripts/UI/Expeditions/Map/MapHUDPanel.h"

#include "Engine/Serialization/Codecs.h"
#include "Scripts/Framework/UI/DecorationButton.h"
#include "Scripts/Framework/UI/PanelBase.h"
#include "Scripts/Framework/UI/UIRoot.h"
#include "Scripts/GameSystems/Expeditions/ExpeditionsCore.h"
#include "Scripts/GameSystems/Expeditions/ExpeditionsCoreShortcuts.h"
#include "Scripts/UI/Expeditions/Cards/CardAdapter.h"
#include "Scripts/UI/Expeditions/Cards/DeckViewPanel.h"
#include "Scripts/UI/Menu/GameMenuPanel.h"

namespace lk {

void MapHUDPanel::OnActivated() {
  _exitButton->AddListener(this, &MapHUDPanel::OnExit);
  _deckButton->AddListener(this, &MapHUDPanel::OnDeck);
  _menuButton->AddListener(this, &MapHUDPanel::OnMenu);
}

void MapHUDPanel::OnDeactivated() {
  // Takes back the listeners that OnActivated added, so that reopening does not add them on top of
  // the old ones.
  for (const auto& button : {_exitButton, _deckButton, _menuButton}) button->RemoveListeners(this);
}

void MapHUDPanel::OnExit() { ExpeditionsCoreShortcuts::ExpeditionsCore(Origin())->JourneyEndByUI(); }

void MapHUDPanel::OnDeck() {
  // Read at the click, so the deck shown is the one the player has at that moment.
  const auto& deck = ExpeditionsCoreShortcuts::Expedition(Origin())->GetPlayerState()->EquipAbilities;
  Origin()->Open<DeckViewPanel>({.Cards = CardAdapter::Of(deck)});
}

void MapHUDPanel::OnMenu() { Origin()->Open<GameMenuPanel>(); }

void MapHUDPanel::Describe(Fields& fields) {
  PanelBase::Describe(fields);
  fields("_exitButton", _exitButton);
  fields("_deckButton", _deckButton);
  fields("_menuButton", _menuButton);
}

}  // namespace lk
