/*
 * Holds one place in the vault, which is either empty and listening to the pointer or filled with
 * a room. SetState or Enable spawns the room from the stored state, after which the slot stops
 * listening for good. The room is listed with the vault root while the slot is enabled.
 */
#include "Scripts/GameSystems/Vault/VaultBuildingSlot.h"

#include <utility>

#include "Engine/Core/UnknownValue.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/Scene/SceneObject.h"
#include "Scripts/Cores/Messages/ColorsCore.h"
#include "Scripts/GameSystems/Vault/BuildingSettings.h"
#include "Scripts/GameSystems/Vault/RoomRoot.h"
#include "Scripts/GameSystems/Vault/VaultInputManager.h"
#include "Scripts/GameSystems/Vault/VaultRoot.h"
#include "Scripts/Location/SpriteButton.h"

namespace lk {

void VaultBuildingSlot::SetState(Ref<BuildingSettingsState> state) {
  _state = state;
  SpawnRoom();
}

void VaultBuildingSlot::SetHighlightState(HState value) {
  // Rejects values outside the enum, which the comparisons below would otherwise treat as a
  // visible highlight.
  if (value < HState::None || value > HState::Highlighted) ThrowUnknown(value);
  // With None the button's object is inactive, so the slot gets no pointer events even though its
  // handlers are attached.
  _spriteButton->Owner().SetActive(value != HState::None);
  _selectionFrame->SetComponentEnabled(value != HState::None);
  _selectionFrame->SetColor(value == HState::Highlighted ? ColorsCore::Orange : ColorsCore::Green);
}

void VaultBuildingSlot::SpawnRoom() {
  // Makes repeated calls harmless: a room is spawned once, and only when there is a building to
  // show.
  if (_room || !_state) return;
  _room = Instantiate(*_state->GetAsset()->RoomObject(), _objRoot);
  _room->Owner().SetLocalPosition({});
  ListRoom(true);
  StopListening();
}

void VaultBuildingSlot::Enable() {
  SetHighlightState(HState::None);
  // Covers a state that was set earlier without a room having been spawned.
  SpawnRoom();
  // After a disable the room still exists and SpawnRoom returns early, so it has to be listed
  // again here. A filled slot then returns without attaching handlers.
  if (_room) return ListRoom(true);
  const Ref<VaultInputManager> input = Origin()->InputManager();
  _spriteButton->OnClickEvent.Add(this, [=, this] { input->OnClickSlot(*this); });
  _spriteButton->OnEnterEvent.Add(this, [=, this] { input->OnPointerEnter(*this); });
  _spriteButton->OnExitEvent.Add(this, [=, this] { input->OnPointerExit(*this); });
}

void VaultBuildingSlot::Disable() {
  StopListening();
  if (_room) ListRoom(false);
}

void VaultBuildingSlot::ListRoom(bool isListed) {
  // Remembers the new value and stops if nothing changed, so SpawnRoom and Enable can both list
  // the room and the root still gets a single Add.
  if (std::exchange(_isRoomListed, isListed) == isListed) return;
  isListed ? Origin()->Add(_room) : Origin()->Remove(_room);
}

void VaultBuildingSlot::StopListening() {
  _spriteButton->OnClickEvent.RemoveAll(this);
  _spriteButton->OnEnterEvent.RemoveAll(this);
  _spriteButton->OnExitEvent.RemoveAll(this);
}

void VaultBuildingSlot::Describe(Fields& fields) {
  fields("_guid", _guid);
  fields("_objRoot", _objRoot);
  fields("_selectionFrame", _selectionFrame);
  fields("_spriteButton", _spriteButton);
}

}  // namespace lk
