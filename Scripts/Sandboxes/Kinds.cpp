/*
 * Names the scene and vault sandboxes as type arguments of one file-local constant.
 */
#include "Engine/Serialization/Kinds.h"
#include "Scripts/Sandboxes/GameScenesSandbox.h"
#include "Scripts/Sandboxes/VaultSandbox.h"

namespace lk {
namespace {

const KindList<GameScenesSandbox, VaultSandbox> kKinds;

}  // namespace
}  // namespace lk
