/*
 * Carries out the use of a card: the chosen targets get its main effects first, then the potential
 * targets that were left out get the other list. Both go through SafeInvoke, so an action that
 * throws a standard exception stops neither the rest of its list nor the next creature. The
 * targeting rules come from the shared item, which is asked with this card and a creature as
 * context.
 */
#include "Scripts/GameSystems/Expeditions/Cards/CardItem.h"

#include "Engine/Core/ScopeExit.h"
#include "Scripts/Cores/Game/MyException.h"
#include "Scripts/Framework/Collections/SystemExtentions.h"
#include "Scripts/GameSystems/Expeditions/Battle/CreatureModel.h"
#include "Scripts/GameSystems/Expeditions/Cards/Operation.h"

namespace lk {

CardItem::CardItem(CreatureModel& owner, const UsableJourneyItem& item) : _owner(owner), _item(item) {}

CardItem::CardItem(CreatureModel& owner, const CardSettings& item)
    : _owner(owner), _item(item), _playerItem(item), _manaCost(item.ManaCost()) {}

void CardItem::SafeInvoke(const Authored<IJourneyBattleAction>& actions, const UseItemContext& context,
                          CreatureModel& target, const Object& logContext) {
  for (const auto& action : actions) {
    try {
      Required(action).Invoke(context, target);
    } catch (const std::exception& error) {
      MyException::HandledException(error, &logContext);
    }
  }
}

CreatureList CardItem::GetPotentialTargets() { return _item.GetPotentialTargets({*this, *_owner}); }

bool CardItem::CanInvoke() { return _item.CanInvoke(*this, *_owner); }

void CardItem::Invoke(CreatureModel& caster, Creatures targets, NodesGroup& group) {
  // The extra round is the current one, whose tick comes at the start of the next.
  _cooldownLeft = _playerItem ? SaturatingAdd(_playerItem->Cooldown(), 1) : 0;
  // Holds while the effects run. ScopeExit clears it on the early return and on an exception too.
  _isCurrentUse = true;
  const ScopeExit finish([this] { _isCurrentUse = false; });

  // A creature named twice is hit once.
  const CreatureList chosen = Distinct(targets);
  const UseItemContext context(*this, caster, &group);
  for (CreatureModel* target : chosen) SafeInvoke(_item.TargetsEffect(), context, *target, _item);

  if (_item.UnTargetEffects().empty()) return;
  // Asked only now, after the main effects, so a creature other than the caster that they killed
  // no longer counts.
  for (CreatureModel* other : _item.GetPotentialTargets(context)) {
    if (!Contains(chosen, other)) SafeInvoke(_item.UnTargetEffects(), context, *other, _item);
  }
}

}  // namespace lk
