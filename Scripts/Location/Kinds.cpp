#include "Engine/Serialization/Kinds.h"

#include "Scripts/Location/LocationRoot.h"

namespace lk {
namespace {

const KindList<LocationRoot> kKinds;

}  // namespace
}  // namespace lk
