/*
 * Lists DaysCore among the serialization kinds, through a constant at namespace scope.
 */
#include "Engine/Serialization/Kinds.h"

#include "Scripts/Cores/Days/DaysCore.h"

namespace lk {
namespace {

const KindList<DaysCore> kKinds;

}  // namespace
}  // namespace lk
