/*
 * Computes the numbers that buffs read when they fire: from the message, from the creatures
 * involved, or from nested values. Nothing is cached, so each call reflects the battle at that
 * moment.
 */
#include "Scripts/GameSystems/Expeditions/Battle/Buffs/BuffValues.h"

#include "Scripts/GameSystems/Expeditions/Battle/Buffs/BuffsManager.h"

namespace lk {

namespace Buffs {

float DmgValueFromMessage::GetValue(const CreatureBuff& /*buff*/, const TriggeredContext& context) const {
  const auto* hit = context.MessageAs<IHitMessage>();
  return hit ? static_cast<float>(hit->Dmg) : 0;
}

float BuffCountFromMessage::GetValue(const CreatureBuff& /*buff*/, const TriggeredContext& context) const {
  // This is the count as the message carries it, before the cap applies: adding 5 to a buff capped
  // at 3 can read 5 here.
  return static_cast<float>(context.RequireMessage<OnAddBuffMessage>().Count);
}

float MinMaxValue::GetValue(const CreatureBuff& buff, const TriggeredContext& context) const {
  return _choice.Evaluate(buff, context);
}

// Passes the same `Fields` on, so the choice's fields sit directly among this value's own.
void MinMaxValue::Describe(Fields& fields) { _choice.Describe(fields); }

float BuffCount::GetValue(const CreatureBuff& buff, const TriggeredContext& context) const {
  // Relies on the enum's order: `Caster`, `Enemies` and `Alies` come after `Target` and are
  // refused. What remains is a single creature, so `front()` below has an entry.
  if (_target > BuffTarget::Target) throw std::out_of_range("BuffCount counts on the owner, the source or the target");
  // A buff that the creature lacks counts as 0.
  return static_cast<float>(BuffTargetExt::GetTarget(_target, buff, context).front()->Buffs().GetCount(_buff.Get()));
}

void BuffCount::Describe(Fields& fields) {
  fields("_buff", _buff);
  fields("_target", _target);
}

float BuffMathematics::GetValue(const CreatureBuff& buff, const TriggeredContext& context) const {
  return _formula.Evaluate(buff, context);
}

void BuffMathematics::Describe(Fields& fields) { _formula.Describe(fields); }

float HealthValue::GetValue(const CreatureBuff& buff, const TriggeredContext& context) const {
  return BuffTargetExt::GetTarget(_target, buff, context).MeasureHealth(_valueType);
}

void HealthValue::Describe(Fields& fields) {
  fields("_target", _target);
  fields("_valueType", _valueType);
}

}  // namespace Buffs

}  // namespace lk
