/*
 * Works out the numbers that an answer needs at the moment it is used, from a constant, a formula
 * or the size of a chosen group. GetValue reads the context afresh on each call and caches
 * nothing.
 */
#include "Scripts/GameSystems/Expeditions/Events/EventValues.h"

#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"
#include "Engine/Serialization/Codecs.h"

namespace lk {

void SimpleEventValue::Describe(Fields& fields) { fields("_value", _value); }

int EventMathematics::GetValue(const UseEventAnswer& context) const { return RoundToInt(_formula.Evaluate(context)); }

// The formula describes itself into the same Fields, so its fields sit directly on this object and
// not under a name of their own.
void EventMathematics::Describe(Fields& fields) { _formula.Describe(fields); }

int SelectionCount::GetValue(const UseEventAnswer& context) const {
  return static_cast<int>(context.Groups->ValueOr(_groupName).size());
}

void SelectionCount::Describe(Fields& fields) { fields("_groupName", _groupName); }

}  // namespace lk
