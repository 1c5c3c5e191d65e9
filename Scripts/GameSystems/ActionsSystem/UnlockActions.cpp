/*
 * Passes unlocks on to the parts that keep them: gallery entries to MemoryCore and blueprints to
 * VaultCore.
 */
#include "Scripts/GameSystems/ActionsSystem/UnlockActions.h"

#include "Scripts/Cores/Game/GameCore.h"
#include "Scripts/Cores/Memory/MemoryCore.h"
#include "Scripts/Cores/Memory/MemoryItemSettings.h"
#include "Scripts/GameSystems/Vault/BuildingSettings.h"
#include "Scripts/GameSystems/Vault/VaultCore.h"

namespace lk {

// Looks upwards from this core, unlike the blueprint below, because the gallery is shared between
// games. Only the id is handed over.
void AddMemoryItem::Invoke(GameCore& core) { core.GetPartUpwards<MemoryCore>()->OnItemOpen(_memoryItem.Guid()); }

void AddMemoryItem::Describe(Fields& fields) { fields("_memoryItem", _memoryItem); }

void VaultBlueprintAction::Invoke(GameCore& core) { core.GetPart<VaultCore>()->OpenBlueprint(_blueprint); }

void VaultBlueprintAction::Describe(Fields& fields) { fields("_blueprint", _blueprint); }

}  // namespace lk
