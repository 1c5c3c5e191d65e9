/*
 * Names the concrete value assets and changes as serialization kinds in one static list; the
 * abstract interfaces that they implement are not in it.
 */
#include "Engine/Serialization/Kinds.h"

#include "Scripts/Framework/Values/DataChanges.h"
#include "Scripts/Framework/Values/FloatMultValue.h"

namespace lk {
namespace {

const KindList<ScriptableBoolValue, ScriptableFloatValue, ScriptableIntValue, BoolChange, FloatChange, IntChange,
               ForcedFalseChange, CounterChange, ForcedZeroFloatChange, FlatFloatChange, MultFloatChange,
               ForcedZeroIntChange, FlatIntChange, MultIntChange, ChangeMultiplier, ChangeOnConstValue>
    kKinds;

}  // namespace
}  // namespace lk
