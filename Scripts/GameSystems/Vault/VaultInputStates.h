#pragma once

#include <string>

#include "Engine/Core/Callback.h"
#include "Engine/Core/OrderedSet.h"
#include "Scripts/Framework/Pools/Pool.h"
#include "Scripts/GameSystems/Vault/VaultInputManager.h"

namespace lk {

class BuildingSettings;
class RoomRoot;
class VaultBuildingSlot;

/// The player looks over the whole vault.
class DefaultState final : public VaultInputManager::AInputState {
 public:
  void OnRoomClick(RoomRoot& room, VaultInputManager& manager) override;
  void OnPointerEnter(VaultBuildingSlot& slot, VaultInputManager& manager) override;
  void OnPointerExit(VaultBuildingSlot& slot, VaultInputManager& manager) override;
};

/// A state that the cancel input leaves.
class ACancellableState : public VaultInputManager::AInputState {
 public:
  bool OnCancelClick(VaultInputManager& manager) final;
};

/// The player chooses a slot for a blueprint.
class BuildingState final : public ACancellableState {
 public:
  /// `stateEnd` is called when the choice is over, whether or not anything was built.
  static Rented<BuildingState> Get(Asset<BuildingSettings> settings, Callback<void()> stateEnd);

  void OnEnter(VaultInputManager& manager) override;
  void OnExit(VaultInputManager& manager) override;
  void OnSlotClick(VaultBuildingSlot& slot, VaultInputManager& manager) override;
  void OnPointerEnter(VaultBuildingSlot& slot, VaultInputManager& manager) override;
  void OnPointerExit(VaultBuildingSlot& slot, VaultInputManager& manager) override;

 private:
  Asset<BuildingSettings> _settings;
  Callback<void()> _stateEndCallback;
  OrderedSet<std::string> _filledSlots;
};

/// The player looks into one room.
class RoomState final : public ACancellableState {
 public:
  static Rented<RoomState> Get(RoomRoot& room);

  void OnEnter(VaultInputManager& manager) override;
  void OnExit(VaultInputManager& manager) override;

 private:
  Ref<RoomRoot> _room;
};

}  // namespace lk
