#pragma once

#include <algorithm>

#include "Scripts/Framework/Values/ValueContainer.h"
#include "Scripts/GameSystems/Expeditions/Cards/CardSettings.h"

namespace lk {

/// One card in one creature's hands for one battle, with its cooldown and current cost. Shared-owned.
class CardItem final : public virtual Object {
 public:
  CardItem(CreatureModel& owner, const UsableJourneyItem& item);
  CardItem(CreatureModel& owner, const CardSettings& item);

  /// Runs each action on the target. One that throws costs a warning about `logContext` and the next one runs.
  static void SafeInvoke(const Authored<IJourneyBattleAction>& actions, const UseItemContext& context,
                         CreatureModel& target, const Object& logContext);

  const Ref<CreatureModel>& Owner() const { return _owner; }
  const UsableJourneyItem& Item() const { return _item; }
  /// Empty for an enemy's card.
  const Ref<const CardSettings>& PlayerItem() const { return _playerItem; }
  ValueContainer& Values() { return _values; }

  int ManaCost() const { return std::max(_manaCost, 0); }
  void ChangeManaCost(int amount) { _manaCost = SaturatingAdd(_manaCost, amount); }
  /// The rounds until the card is ready again.
  int CooldownLeft() const { return _cooldownLeft; }
  void TickCooldown() { _cooldownLeft = std::max(_cooldownLeft, 1) - 1; }
  bool IsCurrentUse() const { return _isCurrentUse; }

  CreatureList GetPotentialTargets();
  bool CanInvoke();
  /// Applies the effects and starts the cooldown. Paying the mana is the caller's business.
  void Invoke(CreatureModel& caster, Creatures targets, NodesGroup& group);

 private:
  Ref<CreatureModel> _owner;
  const UsableJourneyItem& _item;
  Ref<const CardSettings> _playerItem;
  ValueContainer _values;
  int _manaCost = 0;
  int _cooldownLeft = 0;
  bool _isCurrentUse = false;
};

}  // namespace lk
