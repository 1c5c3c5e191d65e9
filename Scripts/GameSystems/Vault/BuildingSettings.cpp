/*
 * Stores blueprints and their saved states: the settings asset holds what a room is, and the state
 * adds the slot it stands in to the base fields.
 */
#include "Scripts/GameSystems/Vault/BuildingSettings.h"

#include "Engine/Graphics/Sprite.h"
#include "Scripts/GameSystems/Vault/RoomRoot.h"

namespace lk {

void BuildingSettings::Describe(Fields& fields) {
  LocalizableSO::Describe(fields);
  fields("_isSingle", _isSingle);
  fields("_buildingName", _buildingName);
  fields("_icon", _icon);
  fields("_roomObject", _roomObject);
  fields("_completeAction", _completeAction);
}

void BuildingSettingsState::Describe(Fields& fields) {
  AssetState::Describe(fields);
  fields("SlotGuid", _slotGuid);
}

}  // namespace lk
