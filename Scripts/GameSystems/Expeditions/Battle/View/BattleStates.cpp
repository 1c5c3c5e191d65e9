/*
 * Gives the pointer its meaning on the battle scene, above all while a card waits for its target.
 * Entering that state marks the views of the potential targets, a click on a marked one sends the
 * card to `BattleView::OnItemUse`, and leaving removes the marks. Since states are pooled,
 * whatever entering collects has to be dropped on leaving.
 */
#include "Scripts/GameSystems/Expeditions/Battle/View/BattleStates.h"

#include "Scripts/Cores/Localization/LocShortcuts.h"
#include "Scripts/Framework/Collections/SystemExtentions.h"
#include "Scripts/GameSystems/Expeditions/Battle/BattleModel.h"
#include "Scripts/GameSystems/Expeditions/Battle/Hud/CardInHandUI.h"
#include "Scripts/GameSystems/Expeditions/Battle/View/BattleStateManager.h"
#include "Scripts/GameSystems/Expeditions/Battle/View/BattleView.h"
#include "Scripts/GameSystems/Expeditions/Battle/View/CreatureView.h"
#include "Scripts/GameSystems/Expeditions/Cards/CardItem.h"

namespace lk {

void ABattleState::OnCreatureEnter(CreatureView& view) {
  const auto& intention = view.Data().Intention;
  if (!intention) return;
  view.ShowTooltip(view.Body(), view.Data().NameKey,
                   intention->Item->Item().GetFormattedDescription(*LocShortcuts::LocCoreOf(view)));
}

void ABattleState::OnCreatureExit(CreatureView& view) { view.HideTooltip(view.Body()); }

// `Fill` must have set the card before this runs. The current creature is remembered as the one
// who will play it.
void SelectItemTargetState::OnEnter(BattleStateManager& manager) {
  const BattleView& battle = *manager.Origin();
  CardItem& card = *_item->GetCardItem();
  _item->SetSelected(true);
  _player = battle.Model()->CurrentCreature();

  const bool isHostile = card.Item().TargetsType() == TargetType::Enemies;
  for (const CreatureModel* target : card.GetPotentialTargets()) {
    const auto view = battle.GetViewByGuid(target->Guid());
    // A potential target may have no view at this moment; it is then neither marked nor clickable.
    if (!view) continue;
    view->SetSelectionState(isHostile ? CreatureView::SelectionState::Enemy : CreatureView::SelectionState::Ally);
    _selected.push_back(view);
  }
}

void SelectItemTargetState::OnExit(BattleStateManager& /*manager*/) {
  if (_item) _item->SetSelected(false);
  for (const auto& view : _selected) {
    // A marked view may have gone since it was selected, so each is checked before its mark is
    // removed.
    if (view) view->SetSelectionState(CreatureView::SelectionState::Hide);
  }
  _selected.clear();
  _item = nullptr;
  _player = nullptr;
}

void SelectItemTargetState::OnDropCard(BattleStateManager& manager, const CardItem& card) {
  // Compares by identity, so dropping another card keeps the selection. The switch sends this
  // state back to its pool, so nothing may touch its members afterwards.
  if (_item->GetCardItem().get() == &card) manager.SetState(PlayerTurnState::Get());
}

void SelectItemTargetState::OnCreatureClick(CreatureView& view) {
  if (!Contains(_selected, Ref(view))) return;
  const auto card = _item->GetCardItem();
  auto targets = CacheList<std::string>::Get();
  for (const auto& marked : _selected) {
    // With three marked creatures, a card for `All` gets three guids, and any other card just the
    // clicked one.
    if (marked == &view || card->Item().UsingType() == TargetCount::All) targets.push_back(marked->Guid());
  }
  // This call changes the state, and `OnExit` then empties `_selected` and `_item`. The card and
  // the guids are therefore held in locals.
  view.Origin()->OnItemUse(*card, _player, targets);
}

}  // namespace lk
