/*
 * Lists LocationManager among the serializable kinds through a namespace-scope constant.
 */
#include "Engine/Serialization/Kinds.h"

#include "Scripts/Cores/Location/LocationManager.h"

namespace lk {
namespace {

const KindList<LocationManager> kKinds;

}  // namespace
}  // namespace lk
