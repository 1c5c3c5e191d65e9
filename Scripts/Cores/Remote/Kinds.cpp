/*
 * Lists RemoteConfigsCore in a kind list for the serialization layer.
 */
#include "Engine/Serialization/Kinds.h"

#include "Scripts/Cores/Remote/RemoteConfigsCore.h"

namespace lk {
namespace {

const KindList<RemoteConfigsCore> kKinds;

}  // namespace
}  // namespace lk
