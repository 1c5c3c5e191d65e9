#pragma once

#include "Scripts/GameSystems/Expeditions/Battle/Buffs/BuffContracts.h"
#include "Scripts/GameSystems/Expeditions/Battle/CreatureList.h"

namespace lk {

/// `Source` and `Target` are the firing's; the others are the buff's. The owner is among its own allies.
enum class BuffTarget { Owner, Source, Target, Caster, Enemies, Alies };
enum class SingleBuffTarget { Owner, Source, Target, Caster };

/// The base of the effects that act on a `BuffTarget`.
class TargetBuff : public virtual IBuffEffect {
 public:
  enum class SelectionLogic { All, Random };

  void Describe(Fields& fields) override;

 protected:
  CreatureList GetTarget(const CreatureBuff& buff, const TriggeredContext& context) const;

 private:
  BuffTarget _target = BuffTarget::Owner;
  SelectionLogic _selectionLogic = SelectionLogic::All;
};

namespace BuffTargetExt {

/// The selection logic matters only for `Enemies` and `Alies`.
CreatureList GetTarget(BuffTarget target, const CreatureBuff& buff, const TriggeredContext& context,
                       TargetBuff::SelectionLogic logic = TargetBuff::SelectionLogic::All);
CreatureModel& GetTarget(SingleBuffTarget target, const CreatureBuff& buff, const TriggeredContext& context);
CreatureList SelectByLogic(const CreatureBuff& buff, CreatureList creatures, TargetBuff::SelectionLogic logic);

}  // namespace BuffTargetExt

}  // namespace lk
