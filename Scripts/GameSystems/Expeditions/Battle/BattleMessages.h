#pragma once

#include "Scripts/Framework/Messages/IMessage.h"
#include "Scripts/GameSystems/Expeditions/Battle/Buffs/BuffSettings.h"
#include "Scripts/GameSystems/Expeditions/Battle/IEffectReason.h"
#include "Scripts/GameSystems/Expeditions/Cards/GameTag.h"

namespace lk {

class CardItem;
class CreatureModel;
class NodesGroup;

// A message with a source and a target goes to the source's listeners first, then to the target's. Its fields are
// valid only during the send.

struct ISourceTargetMessage {
  Ref<CreatureModel> Source;
  Ref<CreatureModel> Target;
};

struct IHaveReason {
  const IEffectReason* Reason = nullptr;
};

struct IHaveNodesMessage {
  /// The steps of the action under way, to which a listener may add its own.
  Ref<NodesGroup> Group;
};

struct IHitMessage : ISourceTargetMessage, IHaveReason {
  int Dmg = 0;
  GameTags Tags;
};

/// The changes that listeners make to an amount.
struct AmountModifiers {
  int Modify(int amount) const;

  float Mult = 1;
  float Flat = 0;
};

/// Sent before every round, the first one too.
class RoundEndMessage final : public IGlobalMessage {
 public:
  static void Send();
  void Clean() override {}
};

class TurnBeginMessage final : public IContextMessage<CreatureModel> {
 public:
  static void Send(CreatureModel& creature);
  void Clean() override {}
};

class TurnEndMessage final : public IContextMessage<CreatureModel> {
 public:
  static void Send(CreatureModel& creature);
  void Clean() override {}
};

class BeforeHitMessage final : public IContextMessage<CreatureModel>,
                               public IHitMessage,
                               public IHaveNodesMessage,
                               public AmountModifiers {
 public:
  /// Gives the damage as the listeners left it.
  static int Send(CreatureModel& source, CreatureModel& target, int damage, NodesGroup& group, GameTags tags,
                  const IEffectReason* reason);
  void Clean() override;
};

/// `Dmg` is the damage that landed.
class AfterHitMessage final : public IContextMessage<CreatureModel>, public IHitMessage, public IHaveNodesMessage {
 public:
  static void Send(CreatureModel& source, CreatureModel& target, int damage, NodesGroup& group, GameTags tags,
                   const IEffectReason* reason);
  void Clean() override;
};

/// Buffs can listen to it, but no rule of the battle sends it.
class BeforeArmorMessage final : public IContextMessage<CreatureModel>,
                                 public ISourceTargetMessage,
                                 public IHaveNodesMessage,
                                 public AmountModifiers {
 public:
  static int Send(CreatureModel& source, CreatureModel& target, int amount, NodesGroup& group);
  void Clean() override;

  int Amount = 0;
};

/// Sent after a squad member's card has been played.
class UseCardMessage final : public IContextMessage<CreatureModel> {
 public:
  static void Send(CardItem& card);
  Ref<CreatureModel> Owner() const;
  void Clean() override {}

  Ref<CardItem> Card;
};

/// Announces a buff before it is added. A listener may change the count or call the addition off.
class OnAddBuffMessage final : public IContextMessage<CreatureModel> {
 public:
  struct Verdict {
    bool IsBreak = false;
    int Count = 0;
  };

  static Verdict Send(CreatureModel& source, CreatureModel& target, const BuffSettings& buff, BuffActionLogic logic,
                      int count);
  void Clean() override;

  Ref<CreatureModel> Source;
  Ref<CreatureModel> Target;
  Ref<const BuffSettings> Buff;
  BuffActionLogic Logic = BuffActionLogic::ChangeCount;
  int Count = 0;
  bool IsBreak = false;
};

}  // namespace lk
