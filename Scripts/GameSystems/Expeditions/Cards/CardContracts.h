#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Scripts/GameSystems/Expeditions/Battle/CreatureList.h"
#include "Scripts/GameSystems/Expeditions/Battle/IEffectReason.h"

namespace lk {

class CardItem;
class NodesGroup;
class UsableJourneyItem;
class VisualCore;
struct TargetIntentionInfo;

/// One use of a card, or one question about it, as its effects, values and conditions see it. It lives for that call.
struct UseItemContext final : IEffectReason {
  UseItemContext(CardItem& card, CreatureModel& source, NodesGroup* group = nullptr);

  const UsableJourneyItem& Item;
  CardItem& Card;
  CreatureModel& Source;
  /// Where the effects put their steps. Absent in questions, which run no effects.
  Ref<NodesGroup> Group;
};

enum class BattleTarget { Caster, Target };

CreatureModel& Choose(BattleTarget choice, const UseItemContext& context, CreatureModel& target);

/// A number in a card's formula.
class IActionContextValue : public virtual Object {
 public:
  virtual float GetValue(const UseItemContext& context, CreatureModel& target) const = 0;
  int GetValueInt(const UseItemContext& context, CreatureModel& target) const {
    return RoundToInt(GetValue(context, target));
  }
};

/// What a card does to one creature.
class IJourneyBattleAction : public virtual Object {
 public:
  /// Adds to the preview that an enemy announces.
  virtual void FillIntentionInfo(const UseItemContext& /*context*/, TargetIntentionInfo& /*info*/) const {}
  virtual void Invoke(const UseItemContext& context, CreatureModel& target) const = 0;
};

class IJourneyBattleCondition : public virtual Object {
 public:
  virtual bool IsPass(const UseItemContext& context, CreatureModel& target) const = 0;
};

/// Stages a card's use on the battle scene.
class IActionVisual : public virtual Object {
 public:
  /// Pushes its own steps and connects `effects`, the card's results, exactly once among them.
  virtual void ApplyVisualisation(VisualCore& visualCore, const CreatureModel& source, Creatures targets,
                                  const CardItem& card, NodesGroup& effects) const = 0;
};

}  // namespace lk
