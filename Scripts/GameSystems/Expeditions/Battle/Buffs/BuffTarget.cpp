/*
 * Turns an authored target into the creatures it stands for at one firing. Single targets come
 * from the buff or the context, groups from the battle as seen by the buff's owner. A group then
 * passes through `SelectByLogic`, which may cut it down to one creature.
 */
#include "Scripts/GameSystems/Expeditions/Battle/Buffs/BuffTarget.h"

#include "Engine/Core/Format.h"
#include "Engine/Core/UnknownValue.h"
#include "Engine/Serialization/Fields.h"
#include "Scripts/GameSystems/Expeditions/Battle/BattleModel.h"
#include "Scripts/GameSystems/Expeditions/Battle/BattleRandom.h"
#include "Scripts/GameSystems/Expeditions/Battle/Buffs/CreatureBuff.h"

namespace lk {

void TargetBuff::Describe(Fields& fields) {
  fields("_target", _target);
  fields("_selectionLogic", _selectionLogic);
}

CreatureList TargetBuff::GetTarget(const CreatureBuff& buff, const TriggeredContext& context) const {
  return BuffTargetExt::GetTarget(_target, buff, context, _selectionLogic);
}

CreatureList BuffTargetExt::GetTarget(BuffTarget target, const CreatureBuff& buff, const TriggeredContext& context,
                                      TargetBuff::SelectionLogic logic) {
  const CreatureModel& owner = buff.Owner();
  switch (target) {
    case BuffTarget::Owner:
    case BuffTarget::Source:
    case BuffTarget::Target:
    case BuffTarget::Caster:
      // The cast relies on both enums starting with the same four names in the same order:
      // `Caster` is 3 in each. A name inserted in one of them alone would redirect the targets
      // after it. The result has exactly one entry, so callers may take `front()`.
      return CreatureList::Get(std::array{&GetTarget(static_cast<SingleBuffTarget>(target), buff, context)});
    case BuffTarget::Enemies:
      return SelectByLogic(buff, owner.Battle()->GetEnemiesFor(owner), logic);
    case BuffTarget::Alies:
      return SelectByLogic(buff, owner.Battle()->GetAlliesFor(owner), logic);
  }
  ThrowUnknown(target);
}

CreatureModel& BuffTargetExt::GetTarget(SingleBuffTarget target, const CreatureBuff& buff,
                                        const TriggeredContext& context) {
  switch (target) {
    case SingleBuffTarget::Owner:
      return buff.Owner();
    case SingleBuffTarget::Source:
      return context.Source;
    case SingleBuffTarget::Target:
      return context.Target;
    case SingleBuffTarget::Caster:
      return buff.Caster();
  }
  // Reached only by a number outside the enum, such as 7; the asset's guid in the text tells which
  // buff holds it.
  throw std::out_of_range(
      Format("Incorrect target type {0} in buff {1}", static_cast<int>(target), buff.Settings().Guid()));
}

CreatureList BuffTargetExt::SelectByLogic(const CreatureBuff& buff, CreatureList creatures,
                                          TargetBuff::SelectionLogic logic) {
  // An empty group skips the draw, since there is nothing to pick, and comes back empty. Three
  // enemies become a list of one, drawn with the owner's random source.
  if (logic == TargetBuff::SelectionLogic::Random && !creatures.empty())
    creatures.assign(1, PickByDraws(creatures, buff.Owner().GetRandom()));
  return creatures;
}

}  // namespace lk
