/*
 * Connects the battle HUD's buttons and parts to the battle view. Turn changes come in through
 * PlayerTurnBegin and PlayerTurnEnd, which pass them to each IPlayerTurnHandler part and then
 * unlock or lock the controls. The end turn button goes the other way, to the view.
 */
#include "Scripts/GameSystems/Expeditions/Battle/Hud/BattleHUDPanel.h"

#include "Engine/Serialization/Fields.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/UIRect.h"
#include "Scripts/Framework/UI/DecorationButton.h"
#include "Scripts/Framework/UI/UIRoot.h"
#include "Scripts/Framework/UI/UIRootShortcuts.h"
#include "Scripts/GameSystems/Expeditions/Battle/View/BattleView.h"
#include "Scripts/UI/Menu/GameMenuPanel.h"

namespace lk {

const TutorialData* BattleHUDPanel::Tutorial() const { return &GetBattleView()->Tutorial(); }

void BattleHUDPanel::OnActivated() {
  Holder().Enable();
  // Puts the handlers and the controls into their waiting state, so nothing can be pressed until
  // PlayerTurnBegin arrives.
  PlayerTurnEnd();
  _turnEnd->AddListener(this, &BattleHUDPanel::EndTurn);
  _exitButton->AddListener(this, &BattleHUDPanel::OnMenu);
  UIRootShortcuts::SetHUDVisible(Origin(), false);
}

// Mirrors OnActivated, so that opening the panel again does not add listeners on top of old ones,
// and the general HUD returns.
void BattleHUDPanel::OnDeactivated() {
  Holder().Disable();
  _turnEnd->RemoveListener(this, &BattleHUDPanel::EndTurn);
  _exitButton->RemoveListener(this, &BattleHUDPanel::OnMenu);
  UIRootShortcuts::SetHUDVisible(Origin(), true);
}

void BattleHUDPanel::PlayerTurnBegin(CreatureModel& model) {
  for (const auto handler : GetParts<IPlayerTurnHandler>()) handler->PlayerTurnBegin(model);
  // Unlocked last, once the handlers have set themselves up for this creature.
  _group->SetInteractable(true);
}

void BattleHUDPanel::PlayerTurnEnd() {
  for (const auto handler : GetParts<IPlayerTurnHandler>()) handler->PlayerTurnEnd();
  _group->SetInteractable(false);
}

void BattleHUDPanel::Tick(float delta) {
  for (const auto widget : GetParts<TickableWidget>()) widget->Tick(delta);
}

// Appends to the list without clearing it, and passes over unset and hidden controls.
void BattleHUDPanel::CoveredAreas(std::vector<Rect>& areas) const {
  for (const auto& rect : _keepClear) {
    if (rect && Canvas::IsShown(rect->Owner())) areas.push_back(rect->WorldBounds());
  }
}

void BattleHUDPanel::EndTurn() { GetBattleView()->PlayerTurnEnd(); }

void BattleHUDPanel::OnMenu() { Origin()->Open<GameMenuPanel>(); }

void BattleHUDPanel::Describe(Fields& fields) {
  PanelBase::Describe(fields);
  fields("_turnEnd", _turnEnd);
  fields("_exitButton", _exitButton);
  fields("_group", _group);
  fields("_keepClear", _keepClear);
}

}  // namespace lk
