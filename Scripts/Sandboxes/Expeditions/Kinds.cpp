#include "Engine/Serialization/Kinds.h"
#include "Scripts/Sandboxes/Expeditions/ExpeditionSandboxes.h"

namespace lk {
namespace {

const KindList<ExpeditionEventSandbox, ExpeditionSandbox> kKinds;

}  // namespace
}  // namespace lk
