/*
 * Lets an answer add cards, remove them from the deck, and ask the player to choose some first.
 * CardSelection opens a panel, waits for it to close and stores the choice in context.Groups under
 * its key. The two actions read that group by the same key, so the selection has to be prepared
 * before they run. Copies of the context share Groups and NewCards, which is how a choice made in
 * Prepare reaches Apply. Removal changes the deck at once, while added cards are collected in
 * NewCards.
 */
#include "Scripts/GameSystems/Expeditions/Events/EventCardActions.h"

#include <algorithm>
#include <stdexcept>

#include "Engine/Assets/Asset.h"
#include "Engine/Core/Ref.h"
#include "Engine/Serialization/Codecs.h"
#include "Engine/Tasks/Waits.h"
#include "Scripts/Cores/Game/GameCoreShortcuts.h"
#include "Scripts/Framework/UI/UIRoot.h"
#include "Scripts/GameSystems/Expeditions/Cards/CardEntity.h"
#include "Scripts/GameSystems/Expeditions/ExpeditionsCoreShortcuts.h"
#include "Scripts/GameSystems/Expeditions/Model/ExpeditionModel.h"

namespace lk {

UseEventAnswer::Cards AddCardAction::Pick(ExpeditionModel& run, const UseEventAnswer& context) const {
  switch (_logic) {
    case ActionLogic::All:
      return _cards;
    case ActionLogic::Random:
      return run.GetRandom().TakeRandom(_cards, _count);
    case ActionLogic::Selected: {
      UseEventAnswer::Cards cards;
      // Takes the settings of the chosen card and not the entity itself, so the answer adds
      // another card of that kind and the chosen one stays where it is.
      for (const auto& entity : context.Groups->ValueOr(_selectionGroup)) cards.push_back(entity->Settings());
      return cards;
    }
  }
  // Reached only when _logic holds a value outside the enum, since each case above returns.
  throw std::out_of_range("_logic");
}

void AddCardAction::Apply(ExpeditionModel& run, const UseEventAnswer& context) {
  std::ranges::copy(Pick(run, context), std::back_inserter(*context.NewCards));
}

void AddCardAction::Describe(Fields& fields) {
  fields("_logic", _logic);
  fields("_count", _count);
  fields("_selectionGroup", _selectionGroup);
  fields("_cards", _cards);
}

UseEventAnswer::CardGroup CardRemoveAction::Pick(ExpeditionModel& run, const UseEventAnswer& context) const {
  switch (_selection) {
    case SelectionLogic::Random:
      return run.GetRandom().TakeRandom(run.GetPlayerState()->EquipAbilities, _count);
    case SelectionLogic::Selection:
      return context.Groups->ValueOr(_groupName);
  }
  throw std::out_of_range("_selection");
}

void CardRemoveAction::Apply(ExpeditionModel& run, const UseEventAnswer& context) {
  // Pick returns its own vector, so erasing from the deck does not disturb the loop. The pointers
  // are compared, not the settings: of two equal cards in the deck just the picked entity goes,
  // and an entity that is not in the deck changes nothing.
  for (const auto& card : Pick(run, context)) std::erase(run.GetPlayerState()->EquipAbilities, card);
}

void CardRemoveAction::Describe(Fields& fields) {
  fields("_selection", _selection);
  fields("_count", _count);
  fields("_groupName", _groupName);
}

// The context is taken by value because the coroutine goes on using it after it has been
// suspended, when a caller's object could be gone.
Task<bool> CardSelection::Prepare(UseEventAnswer context) {
  const std::optional<CardAdapters> candidates = Candidates(context);
  if (!candidates) co_return false;

  // Shared with the callback, so the result has an owner for as long as the panel may still call
  // back. The optional tells a cancelled panel, which leaves it empty, from a confirmed choice of
  // no cards.
  const auto chosen = std::make_shared<std::optional<CardAdapters>>();
  const Ref<UIRoot> ui = GameCoreShortcuts::UIRoot(context.GameCore);
  ui->Open<CardSelectionPanel>({.SelectionReason = SelectionReason::Deck,
                                .Count = Ref<IEventContextValue>(_count)->GetValue(context),
                                .Logic = _logic,
                                .Cards = *candidates,
                                .SelectCallback = [chosen](const CardAdapters& cards) { *chosen = cards; }});
  // Cancelling closes the panel without a choice, and so does a swap of the location.
  while (ui->IsOpened<CardSelectionPanel>()) co_await NextFrame(context.GameCore->SessionToken());
  if (!*chosen) co_return false;

  // The group is set before it is filled, so a choice of no cards still leaves an empty group
  // under the key. It holds entities and not adapters, since CardRemoveAction compares entity
  // pointers with those in the deck.
  UseEventAnswer::CardGroup& group = context.Groups->Set(_groupKey, {});
  for (const auto& card : **chosen) group.push_back(card->OriginAs<CardEntity>());
  co_return true;
}

std::optional<CardAdapters> CardSelection::Candidates(const UseEventAnswer& context) const {
  UseEventAnswer::CardGroup cards;
  switch (_cardsPool) {
    case SelectLogic::FromDeck: {
      const Ref<ExpeditionModel> run = ExpeditionsCoreShortcuts::Expedition(context.GameCore);
      if (!run) return std::nullopt;
      // The rarity filter and the check against earlier groups apply to this pool. If they reject
      // every card, the result is an empty list and not nullopt, so the panel still opens.
      std::ranges::copy_if(run->GetPlayerState()->EquipAbilities, std::back_inserter(cards),
                           [&](const auto& card) { return IsOffered(card, context); });
      return CardAdapter::Of(cards);
    }
    case SelectLogic::FromList:
      // Each call makes new entities, which are not those in the deck. A group chosen from this
      // pool can serve AddCardAction, which reads the settings, but CardRemoveAction would find
      // nothing to erase.
      for (const Asset<CardSettings>& card : _poolItems) cards.push_back(std::make_shared<CardEntity>(card));
      return CardAdapter::Of(cards);
  }
  throw std::out_of_range("_cardsPool");
}

bool CardSelection::IsOffered(const std::shared_ptr<CardEntity>& card, const UseEventAnswer& context) const {
  if (_isHaseRareFilter && card->Settings()->GetUsableRare() != _rareFilter) return false;
  // A card that already sits in a group is left out, so two selections for one answer cannot both
  // take the same deck card.
  return std::ranges::none_of(*context.Groups,
                              [&](const auto& group) { return std::ranges::count(group.second, card); });
}

void CardSelection::Describe(Fields& fields) {
  fields("_groupKey", _groupKey);
  fields("_cardsPool", _cardsPool);
  fields("_isHaseRareFilter", _isHaseRareFilter);
  fields("_rareFilter", _rareFilter);
  fields("_poolItems", _poolItems);
  fields("_logic", _logic);
  fields("_count", _count);
}

}  // namespace lk
