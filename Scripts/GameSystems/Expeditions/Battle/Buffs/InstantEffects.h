#pragma once

#include "Scripts/GameSystems/Expeditions/Battle/Buffs/BuffContracts.h"

namespace lk {

class IChangeValue;
class ValueContainer;

namespace Buffs {

/// Makes enemies choose the owner as their single target.
class MarkOwnerAsTaunt final : public IInstantBuffEffect {
 public:
  void Apply(CreatureModel& creature, CreatureBuff& buff) const override;
  void Cancel(CreatureModel& creature, CreatureBuff& buff) const override;
};

/// Changes values of the owner or of the whole battle. A change that throws costs a warning.
class ChangeValues final : public IInstantBuffEffect {
 public:
  enum class ValueType { Creature, Global };

  void Apply(CreatureModel& creature, CreatureBuff& buff) const override;
  void Cancel(CreatureModel& creature, CreatureBuff& buff) const override;
  void Describe(Fields& fields) override;

 private:
  void ForEachChange(CreatureModel& creature, void (IChangeValue::*operation)(ValueContainer&) const) const;

  ValueType _valueType = ValueType::Creature;
  Authored<IChangeValue> _changes;
};

/// Drives another buff out, which does not come back.
class RemoveBuffAction final : public IInstantBuffEffect {
 public:
  void Apply(CreatureModel& creature, CreatureBuff& buff) const override;
  void Cancel(CreatureModel& /*creature*/, CreatureBuff& /*buff*/) const override {}
  void Describe(Fields& fields) override;

 private:
  Asset<BuffSettings> _buff;
};

}  // namespace Buffs

}  // namespace lk
