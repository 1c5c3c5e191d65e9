/*
 * Carries out the effects that a buff has on its owner at once, each as an Apply and Cancel pair
 * on a CreatureModel. The taunt mark and the value changes hand Cancel the same change that Apply
 * made, while driving out a buff has nothing to cancel. The objects are const throughout, so
 * nothing about a particular creature is remembered between the two calls.
 */
#include "Scripts/GameSystems/Expeditions/Battle/Buffs/InstantEffects.h"

#include "Scripts/Framework/Values/ValueChanges.h"
#include "Scripts/GameSystems/Expeditions/Battle/Buffs/BuffsManager.h"

namespace lk {

namespace Buffs {

void MarkOwnerAsTaunt::Apply(CreatureModel& creature, CreatureBuff& /*buff*/) const {
  creature.IsTaunt().Apply(BoolCounterValue::IncreaseCounter);
}

void MarkOwnerAsTaunt::Cancel(CreatureModel& creature, CreatureBuff& /*buff*/) const {
  creature.IsTaunt().Cancel(BoolCounterValue::IncreaseCounter);
}

void ChangeValues::Apply(CreatureModel& creature, CreatureBuff& /*buff*/) const {
  ForEachChange(creature, &IChangeValue::Apply);
}

void ChangeValues::Cancel(CreatureModel& creature, CreatureBuff& /*buff*/) const {
  ForEachChange(creature, &IChangeValue::Cancel);
}

void ChangeValues::ForEachChange(CreatureModel& creature,
                                 void (IChangeValue::*operation)(ValueContainer&) const) const {
  // Chosen afresh on each call, so Apply and Cancel meet in the same container only while
  // _valueType stays the same. Global leads to the battle's PlayerValues().
  ValueContainer& container = _valueType == ValueType::Global ? creature.GlobalValues() : creature.Values();
  for (const auto& change : _changes) {
    // The try sits inside the loop so that one failing change does not keep the later ones from
    // running. Empty entries are skipped.
    try {
      if (change) std::invoke(operation, *change, container);
    } catch (const std::exception& error) {
      Log::Warning(Log::TextOf(error), this);
    }
  }
}

void ChangeValues::Describe(Fields& fields) {
  fields("_valueType", _valueType);
  fields("_changes", _changes);
}

void RemoveBuffAction::Apply(CreatureModel& creature, CreatureBuff& /*buff*/) const {
  creature.Buffs().RemoveBuff(_buff.Get());
}

void RemoveBuffAction::Describe(Fields& fields) { fields("_buff", _buff); }

}  // namespace Buffs

}  // namespace lk
