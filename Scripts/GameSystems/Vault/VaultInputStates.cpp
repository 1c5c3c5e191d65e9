/*
 * Defines what the player's input means in each mode of the vault. From the overview a room click
 * leads to RoomState, while BuildingState is entered with a blueprint and waits for a slot.
 * Building, or cancelling either state, leads back to the overview. What OnEnter changes, OnExit
 * takes back, whichever way the state ends.
 */
#include "Scripts/GameSystems/Vault/VaultInputStates.h"

#include "Scripts/Cores/Cameras/CameraController.h"
#include "Scripts/Cores/Game/GameCore.h"
#include "Scripts/Cores/Game/GameCoreShortcuts.h"
#include "Scripts/GameSystems/Vault/BuildingSettings.h"
#include "Scripts/GameSystems/Vault/RoomRoot.h"
#include "Scripts/GameSystems/Vault/VaultBuildingSlot.h"
#include "Scripts/GameSystems/Vault/VaultRoot.h"
#include "Scripts/UI/HUD/MainHUD.h"
#include "Scripts/UI/Vault/VaultButtons.h"

namespace lk {

namespace {

using HState = VaultBuildingSlot::HState;

Ref<CameraController> CameraOf(const VaultInputManager& manager) {
  return GameCoreShortcuts::Camera(manager.Origin()->Core());
}

void ShowBackButton(const VaultInputManager& manager, bool isVisible) {
  // The vault may have no HUD above it, and then there is no button to show.
  if (const auto hud = manager.Origin()->GetPartUpwards<MainHUD>())
    hud->GetPart<BackFromRoomButton>()->SetVisible(isVisible);
}

}  // namespace

void DefaultState::OnRoomClick(RoomRoot& room, VaultInputManager& manager) { manager.SetState(RoomState::Get(room)); }

void DefaultState::OnPointerEnter(VaultBuildingSlot& /*slot*/, VaultInputManager& manager) {
  manager.Origin()->SetCameraValue();
}

void DefaultState::OnPointerExit(VaultBuildingSlot& /*slot*/, VaultInputManager& manager) {
  CameraOf(manager)->ResetLookTarget();
}

// Needs no cleanup of its own, since SetDefaultState runs the OnExit of the derived state.
// Returning true marks the input as used.
bool ACancellableState::OnCancelClick(VaultInputManager& manager) {
  manager.SetDefaultState();
  return true;
}

Rented<BuildingState> BuildingState::Get(Asset<BuildingSettings> settings, Callback<void()> stateEnd) {
  // The pool may hand out a state that was used before, so both fields are set on every call.
  auto state = Pool<BuildingState>::Get();
  state->_settings = std::move(settings);
  state->_stateEndCallback = std::move(stateEnd);
  return state;
}

void BuildingState::OnEnter(VaultInputManager& manager) {
  // Clears what an earlier choice left in this pooled object.
  _filledSlots.clear();
  for (const Ref<VaultBuildingSlot> slot : manager.OriginParts().GetParts<VaultBuildingSlot>()) {
    // Filled slots are remembered by guid and get no highlight, while the empty ones turn valid
    // and begin to take the pointer.
    if (slot->State()) {
      _filledSlots.Add(slot->Guid());
    } else {
      slot->SetHighlightState(HState::Valid);
    }
  }
}

void BuildingState::OnExit(VaultInputManager& manager) {
  for (const Ref<VaultBuildingSlot> slot : manager.OriginParts().GetParts<VaultBuildingSlot>())
    slot->SetHighlightState(HState::None);
  // Runs on every way out, such as a build, a cancel or the manager being disabled, and after the
  // highlights are gone.
  _stateEndCallback();
}

void BuildingState::OnSlotClick(VaultBuildingSlot& slot, VaultInputManager& manager) {
  // Built before the state changes, so the end callback already finds the new building in place.
  manager.Origin()->Build(slot, _settings);
  manager.SetDefaultState();
}

void BuildingState::OnPointerEnter(VaultBuildingSlot& slot, VaultInputManager& /*manager*/) {
  // A slot that was filled when the choice began is never lit by hovering.
  if (!_filledSlots.Contains(slot.Guid())) slot.SetHighlightState(HState::Highlighted);
}

void BuildingState::OnPointerExit(VaultBuildingSlot& slot, VaultInputManager& /*manager*/) {
  // Goes back to Valid and not None, because the slot can still be chosen.
  if (!_filledSlots.Contains(slot.Guid())) slot.SetHighlightState(HState::Valid);
}

Rented<RoomState> RoomState::Get(RoomRoot& room) {
  auto state = Pool<RoomState>::Get();
  state->_room = room;
  return state;
}

void RoomState::OnEnter(VaultInputManager& manager) {
  CameraOf(manager)->SetVaultTarget(_room->LookTarget(), _room->CameraSize(), manager.Origin()->CameraFrame());
  ShowBackButton(manager, true);
  // Hiding the foreground also turns off the room's button, so the pointer reaches what is inside.
  _room->SetVisibleForeground(false);
}

void RoomState::OnExit(VaultInputManager& manager) {
  ShowBackButton(manager, false);
  // Returns the camera to the whole vault, and the line below covers the room and makes it
  // clickable again.
  manager.Origin()->SetCameraValue();
  _room->SetVisibleForeground(true);
}

}  // namespace lk
