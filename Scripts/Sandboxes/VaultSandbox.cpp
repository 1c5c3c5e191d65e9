/*
 * Swaps the session's location to the configured vault scene, which is passed on by its
 * identifier.
 */
#include "Scripts/Sandboxes/VaultSandbox.h"

#include "Scripts/Cores/Game/GameCore.h"
#include "Scripts/Cores/Location/LocationManager.h"

namespace lk {

void VaultSandbox::Jump(GameCore& core) { core.GetPart<LocationManager>()->Swap(_vaultScene.Guid()); }

void VaultSandbox::Describe(Fields& fields) {
  ASandbox::Describe(fields);
  fields("_vaultScene", _vaultScene);
}

}  // namespace lk
