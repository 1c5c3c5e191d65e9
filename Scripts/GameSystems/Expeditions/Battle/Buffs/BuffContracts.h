#pragma once

#include <variant>

#include "Engine/Core/Math.h"
#include "Scripts/GameSystems/Expeditions/Battle/BattleMessages.h"

namespace lk {

class CreatureBuff;

/// One firing of a buff, as its filters, effects and values see it. It lives for that firing.
struct TriggeredContext final : IEffectReason {
  using AnyMessage = std::variant<AfterHitMessage*, BeforeHitMessage*, BeforeArmorMessage*, OnAddBuffMessage*,
                                  UseCardMessage*, RoundEndMessage*, TurnBeginMessage*, TurnEndMessage*>;

  TriggeredContext(AnyMessage message, CreatureModel& source, CreatureModel& target)
      : Message(message), Source(source), Target(target) {}

  /// The message by its class or by one of its contracts; null when it is no such thing.
  template <class T>
  T* MessageAs() const {
    return std::visit(
        []<class TMessage>(TMessage* message) -> T* {
          if constexpr (std::derived_from<TMessage, T>) return message;
          return nullptr;
        },
        Message);
  }

  /// For items that make sense with one kind of message only.
  template <class T>
  T& RequireMessage() const {
    if (T* message = MessageAs<T>()) return *message;
    throw std::bad_cast();
  }

  AnyMessage Message;
  CreatureModel& Source;
  CreatureModel& Target;
};

/// A number in a buff's formula.
class IBuffContextValue : public virtual Object {
 public:
  virtual float GetValue(const CreatureBuff& buff, const TriggeredContext& context) const = 0;
  int GetValueInt(const CreatureBuff& buff, const TriggeredContext& context) const {
    return FloorToInt(GetValue(buff, context));
  }
};

/// Decides whether a firing goes on.
class IBuffCondition : public virtual Object {
 public:
  virtual bool IsPass(const CreatureBuff& buff, const TriggeredContext& context) const = 0;
};

/// What a buff does when it fires.
class IBuffEffect : public virtual Object {
 public:
  virtual void Apply(CreatureBuff& buff, const TriggeredContext& context, NodesGroup& group) const = 0;
};

/// What holds while a buff is active.
class IInstantBuffEffect : public virtual Object {
 public:
  virtual void Apply(CreatureModel& creature, CreatureBuff& buff) const = 0;
  virtual void Cancel(CreatureModel& creature, CreatureBuff& buff) const = 0;
};

// A filter or an effect implements the marker of every kind of trigger that it may be placed in.
class IHitFilter : public virtual IBuffCondition {};
class IArmorFilter : public virtual IBuffCondition {};
class IBuffActionFilter : public virtual IBuffCondition {};
class IUseCardFilter : public virtual IBuffCondition {};
class ITurnFilter : public virtual IBuffCondition {};

class IHitEffect : public virtual IBuffEffect {};
class IArmorEffect : public virtual IBuffEffect {};
class IBuffActionEffect : public virtual IBuffEffect {};
class IUseCardEffect : public virtual IBuffEffect {};
class ITurnEffect : public virtual IBuffEffect {};

}  // namespace lk
