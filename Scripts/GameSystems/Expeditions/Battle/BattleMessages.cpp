/*
 * Sends the battle's events to their listeners in pooled message objects. A Send rents a message,
 * fills it and delivers it, either globally or to the creatures concerned. Where listeners may
 * change the outcome, their changes are read back from the same object while it is still rented.
 */
#include "Scripts/GameSystems/Expeditions/Battle/BattleMessages.h"

#include "Scripts/Framework/Messages/MessageSystem.h"
#include "Scripts/GameSystems/Expeditions/Battle/CreatureModel.h"
#include "Scripts/GameSystems/Expeditions/Cards/CardItem.h"
#include "Scripts/GameSystems/Expeditions/Visual/NodesGroup.h"

namespace lk {

namespace {

template <class TMessage>
using CreatureBus = MessageSystem<CreatureModel, TMessage>;

// Both creatures get the same object, so the target's listeners build on what the source's
// listeners changed. If source and target are one creature, its listeners are called twice.
template <class TMessage>
void SendBetween(CreatureModel& source, CreatureModel& target, TMessage& message) {
  message.Source = source;
  message.Target = target;
  CreatureBus<TMessage>::SendMessage(source, message);
  CreatureBus<TMessage>::SendMessage(target, message);
}

// Fills what the two hit messages have in common and leaves Source and Target to SendBetween. The
// caller must hold the returned rental for the whole send.
template <class TMessage>
Rented<TMessage> RentHit(int damage, NodesGroup& group, GameTags tags, const IEffectReason* reason) {
  auto message = Pool<TMessage>::Get();
  message->Dmg = damage;
  message->Group = group;
  message->Tags = tags;
  message->Reason = reason;
  return message;
}

/// Puts the given bases of a message back to their defaults.
template <class... TBases>
void Reset(auto& message) {
  ((static_cast<TBases&>(message) = {}), ...);
}

}  // namespace

// Multiplies first, then adds, then rounds down: 7 with Mult 1.5 and Flat 2 gives 10.5 + 2 = 12.5,
// hence 12. Rounding down also applies below zero, so -0.5 becomes -1.
int AmountModifiers::Modify(int amount) const {
  // Two statements, so that no compiler fuses them and rounds differently.
  const float multiplied = Mult * static_cast<float>(amount);
  return FloorToInt(multiplied + Flat);
}

void RoundEndMessage::Send() { MessageSystem<RoundEndMessage>::SendMessage(*Pool<RoundEndMessage>::Get()); }

void TurnBeginMessage::Send(CreatureModel& creature) {
  CreatureBus<TurnBeginMessage>::SendMessage(creature, *Pool<TurnBeginMessage>::Get());
}

void TurnEndMessage::Send(CreatureModel& creature) {
  CreatureBus<TurnEndMessage>::SendMessage(creature, *Pool<TurnEndMessage>::Get());
}

int BeforeHitMessage::Send(CreatureModel& source, CreatureModel& target, int damage, NodesGroup& group, GameTags tags,
                           const IEffectReason* reason) {
  const auto message = RentHit<BeforeHitMessage>(damage, group, tags, reason);
  SendBetween(source, target, *message);
  // Dmg is read again after the send, so a listener may also write it directly; the modifiers then
  // apply to the new value.
  return message->Modify(message->Dmg);
}

// Send does not assign Mult and Flat, so without this reset one hit's modifiers would be carried
// into the next use of the message.
void BeforeHitMessage::Clean() { Reset<IHitMessage, IHaveNodesMessage, AmountModifiers>(*this); }

void AfterHitMessage::Send(CreatureModel& source, CreatureModel& target, int damage, NodesGroup& group, GameTags tags,
                           const IEffectReason* reason) {
  // The rental is a temporary that lives to the end of the full expression, and so through both
  // deliveries.
  SendBetween(source, target, *RentHit<AfterHitMessage>(damage, group, tags, reason));
}

void AfterHitMessage::Clean() { Reset<IHitMessage, IHaveNodesMessage>(*this); }

int BeforeArmorMessage::Send(CreatureModel& source, CreatureModel& target, int amount, NodesGroup& group) {
  const auto message = Pool<BeforeArmorMessage>::Get();
  message->Amount = amount;
  message->Group = group;
  SendBetween(source, target, *message);
  return message->Modify(message->Amount);
}

void BeforeArmorMessage::Clean() { Reset<ISourceTargetMessage, IHaveNodesMessage, AmountModifiers>(*this); }

void UseCardMessage::Send(CardItem& card) {
  const auto message = Pool<UseCardMessage>::Get();
  message->Card = card;
  CreatureBus<UseCardMessage>::SendMessage(card.Owner(), *message);
}

Ref<CreatureModel> UseCardMessage::Owner() const { return Card->Owner(); }

OnAddBuffMessage::Verdict OnAddBuffMessage::Send(CreatureModel& source, CreatureModel& target, const BuffSettings& buff,
                                                 BuffActionLogic logic, int count) {
  const auto message = Pool<OnAddBuffMessage>::Get();
  message->Buff = buff;
  message->Logic = logic;
  message->Count = count;
  SendBetween(source, target, *message);
  return {message->IsBreak, message->Count};
}

// Logic is left as it is, because Send assigns it before each delivery. Send does not assign
// IsBreak, so a leftover true would call off the next buff.
void OnAddBuffMessage::Clean() {
  Source = Target = nullptr;
  Buff = nullptr;
  Count = 0;
  IsBreak = false;
}

}  // namespace lk
