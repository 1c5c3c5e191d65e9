/*
 * Lists Launcher and MainCore among the serializable kinds.
 */
#include "Engine/Serialization/Kinds.h"

#include "Scripts/Cores/Main/Launcher.h"
#include "Scripts/Cores/Main/MainCore.h"

namespace lk {
namespace {

const KindList<Launcher, MainCore> kKinds;

}  // namespace
}  // namespace lk
