/*
 * Names the vault's assets, saved states and scene parts in one namespace-scope constant for the
 * serialization layer, as the tub game does for its own types.
 */
#include "Engine/Serialization/Kinds.h"
#include "Scripts/GameSystems/Vault/BuildingSettings.h"
#include "Scripts/GameSystems/Vault/RoomRoot.h"
#include "Scripts/GameSystems/Vault/VaultBuildingSlot.h"
#include "Scripts/GameSystems/Vault/VaultCore.h"
#include "Scripts/GameSystems/Vault/VaultInputManager.h"
#include "Scripts/GameSystems/Vault/VaultRoot.h"

namespace lk {
namespace {

const KindList<BuildingSettings, BuildingSettingsState, RoomRoot, VaultBuildingSlot, VaultCore, VaultInputManager,
               VaultRoot>
    kKinds;

}  // namespace
}  // namespace lk
