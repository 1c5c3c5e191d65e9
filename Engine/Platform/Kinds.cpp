#include "Engine/Serialization/Kinds.h"

#include "Engine/Platform/OnlineServices.h"

namespace lk {
namespace {

const KindList<OnlineSettings> kKinds;

}  // namespace
}  // namespace lk
