/*
 * Runs a creature that fights without the player, in a cycle of announcing and playing. The first
 * intention is picked when the battle begins; each turn then plays the stored one, picks its
 * successor, appends a node for it and ends the turn. Picking tries the opening card, then the
 * queue if the logic asks for it, then a random draw among the entries that pass.
 */
#include "Scripts/GameSystems/Expeditions/Battle/Behaviours/BaseAI.h"

#include "Scripts/Cores/Game/MyException.h"
#include "Scripts/GameSystems/Expeditions/Battle/BattleModel.h"
#include "Scripts/GameSystems/Expeditions/Battle/BattleRandom.h"
#include "Scripts/GameSystems/Expeditions/Battle/Nodes/CreatureNodes.h"
#include "Scripts/GameSystems/Expeditions/Cards/AICard.h"
#include "Scripts/GameSystems/Expeditions/Cards/CardItem.h"
#include "Scripts/GameSystems/Expeditions/Cards/Operation.h"
#include "Scripts/GameSystems/Expeditions/Visual/NodesGroup.h"

namespace lk {

// Made on first use, because the card needs its owner and the constructor is not given one.
const std::shared_ptr<CardItem>& BaseAI::AIItem::GetCard(CreatureModel& owner) {
  if (!card) card = std::make_shared<CardItem>(owner, *intention.IntentionItem);
  return card;
}

// The pool holds references to the settings' intentions, so these must outlive the behaviour.
BaseAI::BaseAI(const BattleAICreature& settings) : _logic(settings.AILogic()) {
  if (settings.HasStartActions()) _startActions = settings.StartAction();
  _itemsPool.reserve(settings.Intentions().size());
  for (const AIIntention& intention : settings.Intentions()) _itemsPool.push_back({intention, nullptr});
}

void BaseAI::SetIntention(const AICard& card) { SetSelected(std::make_shared<CardItem>(*Origin(), card)); }

void BaseAI::TurnBegin(NodesGroup& group) {
  PlayIntention();
  SelectIntention();
  group.Append<UpdateIntentionNode>(*Origin());
  Origin()->Battle()->TurnEnd();
}

void BaseAI::PlayIntention() {
  // Taken out first: the card may set a new intention, and one that fails must not come back every turn.
  const auto intention = std::exchange(_intention, std::nullopt);
  if (!intention || !intention->Item->CanInvoke()) return;
  CreatureList targets;
  // Targets that left the battle since the announcement are dropped, not replaced. The card is
  // used even if none remain.
  for (const TargetIntentionInfo& info : intention->TargetsPotentialResults) {
    if (info.Target->IsInBattle()) targets.push_back(info.Target.Get());
  }
  Origin()->Battle()->UseItem(*intention->Item, *Origin(), targets);
}

void BaseAI::SelectIntention() {
  // The exchange empties the field, so the opening card is chosen once, and without the checks of
  // `IsAllPass`.
  if (const Asset<AICard> opening = std::exchange(_startActions, nullptr)) {
    SetIntention(*opening);
    return;
  }
  const auto queued = _logic == AIActionsLogic::Queue ? GetQueuedCard() : nullptr;
  SetSelected(queued ? queued : GetRandomCard());
}

void BaseAI::SetSelected(const std::shared_ptr<CardItem>& card) {
  _intention = card ? std::optional(ToIntention(card)) : std::nullopt;
}

// Searches onward from the last choice and leaves that one out. With three entries and `_index` 1
// it tries 2, then 0; at the start, with -1, it tries 0, 1, 2. If none passes, `_index` stays and
// the caller draws at random, which may repeat the last card.
std::shared_ptr<CardItem> BaseAI::GetQueuedCard() {
  const int size = static_cast<int>(_itemsPool.size());
  const int candidates = _index < 0 ? size : size - 1;
  for (int step = 1; step <= candidates; ++step) {
    const int position = (_index + step) % size;
    AIItem& item = _itemsPool[static_cast<size_t>(position)];
    if (!IsAllPass(item)) continue;
    _index = position;
    return item.card;
  }
  return nullptr;
}

std::shared_ptr<CardItem> BaseAI::GetRandomCard() {
  auto passing = CacheList<AIItem*>::Get();
  for (AIItem& item : _itemsPool) {
    if (IsAllPass(item)) passing.push_back(&item);
  }
  const AIItem* picked = PickByDraws(passing, Origin()->GetRandom());
  return picked ? picked->card : nullptr;
}

// Also creates the entry's card, which is why both pickers may read `item.card` after a pass. An
// entry that throws counts as not passing, and the others are still tried.
bool BaseAI::IsAllPass(AIItem& item) const {
  try {
    CreatureModel& self = *Origin();
    CardItem& card = *item.GetCard(self);
    const UseItemContext context(card, self);
    return card.CanInvoke() && ConditionsPass(Quantifier::All, item.intention.Conditions, context, self);
  } catch (const std::exception& error) {
    MyException::HandledException(error, this);
    return false;
  }
}

CreatureList BaseAI::CalculateTarget(CardItem& card) const {
  CreatureList targets = card.GetPotentialTargets();
  if (targets.empty() || card.Item().UsingType() == TargetCount::All) return targets;

  if (card.Item().TargetsType() == TargetType::Enemies) {
    // A taunting creature scores 2, a main one 1, others 0, and the first of the highest wins:
    // scores 0, 1, 2, 2 give the third target.
    const auto appeal = [](CreatureModel* target) {
      return target->IsTaunt() ? 2 : static_cast<int>(target->IsMainCreature());
    };
    targets.front() = std::ranges::max(targets, {}, appeal);
  } else {
    targets.front() = PickByDraws(targets, Origin()->GetRandom());
  }
  targets.resize(1);
  return targets;
}

IntentionInfo BaseAI::ToIntention(const std::shared_ptr<CardItem>& card) const {
  const UseItemContext context(*card, *Origin());
  IntentionInfo intention{card, {}};
  for (CreatureModel* target : CalculateTarget(*card)) {
    // `info` points into the vector, so it must be filled before the next `emplace_back`, which
    // may move the elements.
    TargetIntentionInfo& info = intention.TargetsPotentialResults.emplace_back(target);
    for (const auto& effect : card->Item().TargetsEffect()) Required(effect).FillIntentionInfo(context, info);
  }
  return intention;
}

}  // namespace lk
