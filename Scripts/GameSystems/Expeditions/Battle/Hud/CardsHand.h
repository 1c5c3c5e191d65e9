#pragma once

#include "Scripts/GameSystems/Expeditions/Battle/Hud/BattleHUDPanel.h"
#include "Scripts/GameSystems/Expeditions/Battle/Hud/CardInHandUI.h"
#include "Scripts/UI/Lists/SelectItemModule.h"

namespace lk {

class PlayerAI;
class SpinnerObject;

/// The cards of the squad member whose turn it is.
class CardsHand final : public AMonoPart<BattleHUDPanel>, public IPlayerTurnHandler {
 public:
  void PlayerTurnBegin(CreatureModel& model) override;
  void UpdateInteractable(const PlayerAI& player);
  /// Draws the cards anew.
  void OnManaCostUpdated();
  void Describe(Fields& fields) override;

 protected:
  void Disable() override { _items.Clear(); }

 private:
  void UpdateTurnEndSpinner(const PlayerAI& player);
  void OnSubmit(Ref<CardInHandUI> entry);

  SelectItemModule<CardInHandUI, CardInfo> _items;
  Ref<SpinnerObject> _turnEndSpinner;

  Ref<PlayerAI> _player;
};

}  // namespace lk
