/*
 * Names the three concrete expedition sandboxes as type arguments of one file-local constant.
 */
#include "Engine/Serialization/Kinds.h"
#include "Scripts/Sandboxes/Expeditions/BattleSandbox.h"
#include "Scripts/Sandboxes/Expeditions/ExpeditionSandboxes.h"

namespace lk {
namespace {

const KindList<BattleSandbox, ExpeditionEventSandbox, ExpeditionSandbox> kKinds;

}  // namespace
}  // namespace lk
