/*
 * Puts the blueprint panel, its list item and the two vault buttons into one KindList.
 */
#include "Engine/Serialization/Kinds.h"
#include "Scripts/UI/Vault/BuildingsPanel.h"
#include "Scripts/UI/Vault/VaultButtons.h"

namespace lk {
namespace {

const KindList<BackFromRoomButton, BuildingItem, BuildingsButton, BuildingsPanel> kKinds;

}  // namespace
}  // namespace lk
