#pragma once

#include "Engine/Serialization/Fields.h"
#include "Scripts/Framework/Messages/MessageSystem.h"
#include "Scripts/GameSystems/Expeditions/Battle/Buffs/BuffContracts.h"
#include "Scripts/GameSystems/Expeditions/Battle/Buffs/CreatureBuff.h"
#include "Scripts/GameSystems/Expeditions/Battle/CreatureModel.h"

namespace lk {

/// Listens for one buff, which owns it, and sets it off.
class ABuffTrigger : public virtual Object {
 public:
  virtual void OnEnable() = 0;
  virtual void OnDisable() = 0;
};

/// The trigger of one kind of message: on the bus of the buff's owner, unless the message is global.
template <class TMessage>
class ATrigger final : public ABuffTrigger, public IMessageHandler<TMessage> {
 public:
  explicit ATrigger(CreatureBuff& buff) : _buff(buff) {}

  void OnEnable() override {
    if constexpr (kIsGlobal) {
      MessageSystem<TMessage>::AddListener(this);
    } else {
      MessageSystem<CreatureModel, TMessage>::AddListener(_buff.Owner(), this);
    }
  }

  void OnDisable() override {
    if constexpr (kIsGlobal) {
      MessageSystem<TMessage>::RemoveListener(this);
    } else {
      MessageSystem<CreatureModel, TMessage>::RemoveListener(_buff.Owner(), this);
    }
  }

  void OnMessage(TMessage& message) override {
    const auto buff = Hold(_buff);
    if constexpr (requires { message.Source; }) {
      buff->ConditionalInvoke({&message, *message.Source, *message.Target});
    } else {
      buff->ConditionalInvoke({&message, buff->Owner(), buff->Owner()});
    }
  }

 private:
  static constexpr bool kIsGlobal = std::derived_from<TMessage, IGlobalMessage>;

  CreatureBuff& _buff;
};

/// The part of a buff asset that says when it fires and what it does then.
class ATriggerData : public virtual Object {
 public:
  const Authored<IBuffCondition>& TriggerConditions() const { return _conditions; }
  const Authored<IBuffEffect>& TriggerEffects() const { return _effects; }
  virtual std::unique_ptr<ABuffTrigger> Create(CreatureBuff& buff) const = 0;

 protected:
  Authored<IBuffCondition> _conditions;
  Authored<IBuffEffect> _effects;
};

/// A kind of trigger, whose lists take only the filters and effects marked for it.
template <class TMessage, class TFilter, class TEffect>
class TriggerDataOf : public ATriggerData {
 public:
  std::unique_ptr<ABuffTrigger> Create(CreatureBuff& buff) const final {
    return std::make_unique<ATrigger<TMessage>>(buff);
  }

  void Describe(Fields& fields) final {
    fields("_filter", _filter);
    fields("_triggerEffects", _triggerEffects);
    _conditions.assign(_filter.begin(), _filter.end());
    _effects.assign(_triggerEffects.begin(), _triggerEffects.end());
  }

 private:
  Authored<TFilter> _filter;
  Authored<TEffect> _triggerEffects;
};

namespace Buffs {

class AfterHit final : public TriggerDataOf<AfterHitMessage, IHitFilter, IHitEffect> {};
class BeforeHit final : public TriggerDataOf<BeforeHitMessage, IHitFilter, IHitEffect> {};
class BeforeArmor final : public TriggerDataOf<BeforeArmorMessage, IArmorFilter, IArmorEffect> {};
class OnBuffAction final : public TriggerDataOf<OnAddBuffMessage, IBuffActionFilter, IBuffActionEffect> {};
class UseCard final : public TriggerDataOf<UseCardMessage, IUseCardFilter, IUseCardEffect> {};
class RoundEnd final : public TriggerDataOf<RoundEndMessage, ITurnFilter, ITurnEffect> {};
class TurnBegin final : public TriggerDataOf<TurnBeginMessage, ITurnFilter, ITurnEffect> {};
class TurnEnd final : public TriggerDataOf<TurnEndMessage, ITurnFilter, ITurnEffect> {};

}  // namespace Buffs

}  // namespace lk
