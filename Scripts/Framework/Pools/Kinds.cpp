/*
 * Lists `MonoPooledObject` as a serialization kind through a file-local constant.
 */
#include "Engine/Serialization/Kinds.h"

#include "Scripts/Framework/Pools/PoolableMono.h"

namespace lk {
namespace {

const KindList<MonoPooledObject> kKinds;

}  // namespace
}  // namespace lk
