#include "Engine/Serialization/Kinds.h"
#include "Scripts/Sandboxes/GameScenesSandbox.h"

namespace lk {
namespace {

const KindList<GameScenesSandbox> kKinds;

}  // namespace
}  // namespace lk
