/*
 * Ties the battle model to its scene, HUD and input. Starting a battle stores the model and sets
 * up the scene, and clearing undoes this; in between, creature views are looked up by guid, so
 * model and view stay apart. The player's turn runs through the state manager: choosing a card
 * enters target selection, using it returns to the plain turn state, and ending the turn locks
 * input before the model moves on.
 */
#include "Scripts/GameSystems/Expeditions/Battle/View/BattleView.h"

#include "Scripts/Cores/Audio/AudioCore.h"
#include "Scripts/Cores/Fx/GameVisualEffect.h"
#include "Scripts/Cores/Game/GameCore.h"
#include "Scripts/Cores/Input/InputItem.h"
#include "Scripts/Cores/Tutorials/TutorialCore.h"
#include "Scripts/Framework/UI/UIRoot.h"
#include "Scripts/GameSystems/Expeditions/Battle/BattleModel.h"
#include "Scripts/GameSystems/Expeditions/Battle/Behaviours/PlayerAI.h"
#include "Scripts/GameSystems/Expeditions/Battle/ExpeditionBattleSettings.h"
#include "Scripts/GameSystems/Expeditions/Battle/Hud/BattleHUDPanel.h"
#include "Scripts/GameSystems/Expeditions/Battle/Hud/CardsHand.h"
#include "Scripts/GameSystems/Expeditions/Battle/View/BattleStateManager.h"
#include "Scripts/GameSystems/Expeditions/Battle/View/Battlefield.h"
#include "Scripts/GameSystems/Expeditions/Battle/View/CreatureView.h"
#include "Scripts/GameSystems/Expeditions/ExpeditionsCore.h"

namespace lk {

Ref<BattleView> BattleView::Of(const VisualCore& core) { return core.OriginParts().GetPart<BattleView>(); }

BattleStateManager& BattleView::StateManager() const { return *GetPart<BattleStateManager>(); }

VisualCore& BattleView::Player() const { return GetPart<BattleVisualCore>()->Core(); }

BattleHUDPanel& BattleView::Hud() const { return *GetPartUpwards<UIRoot>()->GetPart<BattleHUDPanel>(); }

void BattleView::StartBattle(std::shared_ptr<BattleModel> battle) {
  // Stored first, because the HUD opened below receives this view and can ask it for the model.
  _model = std::move(battle);
  const ExpeditionBattleSettings& settings = *_model->Data()->Battle;
  GetPartUpwards<AudioCore>()->SwitchSource(MusicSource::SpecialLayer1);
  GetPart<Battlefield>()->SetBackground(settings.Background());
  GetPartUpwards<UIRoot>()->Open<BattleHUDPanel>({.Battle = this});
  TutorialShortcut::ShowTutor(this, _data.ToPanelData());
  Holder().Enable();
  if (settings.Tutorial()) TutorialShortcut::ShowTutor(this, settings.Tutorial()->ToPanelData());
}

void BattleView::ClearAfterBattle() {
  // An empty model marks the battle as cleared: it releases the wait in `StartBattleNode`, and
  // `PlayerTurnEnd` no longer passes a turn on.
  _model = nullptr;
  GetPartUpwards<AudioCore>()->SwitchSource(MusicSource::SpecialLayer0);
  GetPartUpwards<UIRoot>()->Close<BattleHUDPanel>();
  for (const auto view : GetParts<CreatureView>()) view->Kill();
  Holder().Disable();
  GetPart<Battlefield>()->Clear();
}

void BattleView::Disable() {
  // After a regular end the model is already empty and the cleanup is not repeated. It runs here
  // when the view is disabled in the middle of a battle.
  if (_model) ClearAfterBattle();
  // A run can end between a battle's creation and its start, with the creatures' steps still waiting.
  Player().Disable();
}

Ref<CreatureView> BattleView::CreateCreatureView(CreatureViewData data, bool forced) {
  const auto view = MonoPoolExtention::Get<CreatureView>(*data.Settings->View()->GetComponent<CreatureView>());
  // Filled before it is added to the field and the parts, so a lookup by guid never meets a view
  // without its data. The prefab is read from `data` above, before the move empties it.
  view->Fill(std::move(data));
  GetPart<Battlefield>()->AddView(*view, forced);
  Add(view);
  return view;
}

// Returns null for an unknown guid. Queued steps depend on that, as their creature may be gone
// when they play.
Ref<CreatureView> BattleView::GetViewByGuid(std::string_view guid) const {
  for (const auto view : GetParts<CreatureView>()) {
    if (view->Guid() == guid) return view;
  }
  return nullptr;
}

void BattleView::OnCreatureDie(std::string_view guid) {
  const auto view = GetViewByGuid(guid);
  if (!view) return;
  // Played while the view is still in place, since the effect takes its position from it.
  _deathFx->PlayOnPos(*GetPartUpwards<GameCore>(), view->Owner().Position());
  GetPart<Battlefield>()->RemoveView(*view);
  view->Kill();
}

void BattleView::OnNewRound(std::span<const CreatureIntention> intentions) {
  for (const auto view : GetParts<CreatureView>()) {
    const auto announced = std::ranges::find(intentions, view->Guid(), &CreatureIntention::CreatureGuid);
    // A creature missing from the list gets no intention, which wipes the one left from the round
    // before.
    view->UpdateIntention(announced == intentions.end() ? std::nullopt : announced->Intention);
  }
}

void BattleView::PlayerTurnBegin(CreatureModel& model) {
  Hud().PlayerTurnBegin(model);
  StateManager().SetState(PlayerTurnState::Get());
  MarkTurn(model.Guid());
}

void BattleView::PlayerTurnEnd() {
  MarkTurn({});
  Hud().PlayerTurnEnd();
  StateManager().SetState(EnemyTurnState::Get());
  // Comes last, when the HUD and the input state have already left the player's turn, because the
  // model may go straight on to the next creature.
  if (_model) _model->TurnEnd();
}

void BattleView::MarkTurn(std::string_view guid) {
  for (const auto view : GetParts<CreatureView>()) view->SetCurrentTurn(view->Guid() == guid);
}

void BattleView::OnSelectItem(Ref<CardInHandUI> entry) {
  auto state = SelectItemTargetState::Get();
  // Has to come before `SetState`, whose `OnEnter` already reads the card. If another card was
  // selected, its state is left first and its marks vanish.
  state->Fill(entry);
  StateManager().SetState(std::move(state));
}

void BattleView::OnItemUse(CardItem& card, Ref<CreatureModel> caster, std::span<const std::string> targets) {
  // Cards are accepted just for a living creature on the left side; any other call is dropped
  // without a change.
  if (!caster || caster->Side() != BattleSide::Left || !caster->IsAlive()) return;
  const PlayerAI& player = *caster->GetPart<PlayerAI>();
  caster->Ai().UseCard(card, targets);
  // Refreshed after the card has been used, so the hand is judged by the mana that is left.
  Hud().GetPart<CardsHand>()->UpdateInteractable(player);
  // Must come before the check below. `PlayerTurnEnd` sets the enemy's state, and the reverse
  // order would put the player's state back over it.
  StateManager().SetState(PlayerTurnState::Get());
  // Playing a card for 2 with 3 mana leaves 1 and the turn goes on; with 2 mana it leaves 0 and
  // the turn ends by itself, whatever is still in the hand.
  if (player.Mana() <= 0 || !caster->IsAlive() || _model->IsEnd()) PlayerTurnEnd();
}

void BattleView::Describe(Fields& fields) {
  fields("_data", _data);
  fields("_deathFx", _deathFx);
  fields("_infoItem", _infoItem);
}

}  // namespace lk
