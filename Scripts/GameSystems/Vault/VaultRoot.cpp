/*
 * Connects the buildings kept by VaultCore with the slots in the vault's scene, and moves the
 * camera to and from the vault. Enable fills the slots, switches the holder on and then takes the
 * camera; Disable switches the holder off and releases the camera. Build sends a slot and its
 * settings through VaultCore and hands the result back to the slot.
 */
#include "Scripts/GameSystems/Vault/VaultRoot.h"

#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Scene/SceneObject.h"
#include "Scripts/Cores/Cameras/CameraController.h"
#include "Scripts/Cores/Game/GameCore.h"
#include "Scripts/Cores/Game/GameCoreShortcuts.h"
#include "Scripts/Cores/Location/LocationManager.h"
#include "Scripts/GameSystems/Vault/BuildingSettings.h"
#include "Scripts/GameSystems/Vault/VaultBuildingSlot.h"
#include "Scripts/GameSystems/Vault/VaultCore.h"
#include "Scripts/GameSystems/Vault/VaultInputManager.h"
#include "Scripts/Location/LocationRoot.h"

namespace lk {

Ref<VaultRoot> VaultRoot::OfActiveLocation(const GameCore& core) {
  const Ref<LocationRoot> location = core.GetPart<LocationManager>()->ActiveLocation();
  return location ? location->GetPart<VaultRoot>() : nullptr;
}

Ref<VaultInputManager> VaultRoot::InputManager() const { return GetPart<VaultInputManager>(); }

void VaultRoot::Build(VaultBuildingSlot& slot, const Asset<BuildingSettings>& settings) {
  // The slot takes the state that the core returns, so the two agree as soon as the call ends.
  slot.SetState(Core()->GetPart<VaultCore>()->Build(slot, settings));
}

void VaultRoot::SetCameraValue() const {
  GameCoreShortcuts::Camera(Core())->SetVaultTarget(_globalLookTarget, _vaultCameraSize);
}

Rect VaultRoot::CameraFrame() const {
  if (_backdrop) return _backdrop->WorldBounds();
  // The camera size is half the height shown: a size of 5 gives a frame 10 high and 10 times the
  // aspect wide.
  return Rect::FromCenter(_globalLookTarget->Position(), Vec2{Camera::kAspect, 1} * _vaultCameraSize * 2);
}

void VaultRoot::Enable() {
  OrderedMap<std::string, Ref<VaultBuildingSlot>> slots;
  for (const Ref<VaultBuildingSlot> slot : GetParts<VaultBuildingSlot>()) slots.Add(slot->Guid(), slot);
  for (const auto& building : Core()->GetPart<VaultCore>()->Buildings()) {
    // A building whose slot GUID is not among this vault's parts is passed over.
    if (const Ref<VaultBuildingSlot> slot = slots.ValueOr(building->SlotGuid())) slot->SetState(building);
  }
  Holder().Enable();
  SetCameraValue();
}

void VaultRoot::Disable() {
  Holder().Disable();
  if (const auto camera = GetPartUpwards<CameraController>()) camera->ResetLookTarget();
}

void VaultRoot::Describe(Fields& fields) {
  fields("_globalLookTarget", _globalLookTarget);
  fields("_backdrop", _backdrop);
  fields("_vaultCameraSize", _vaultCameraSize);
  fields("_zoomInCameraSize", _zoomInCameraSize);
}

}  // namespace lk
