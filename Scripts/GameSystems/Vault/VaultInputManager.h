#pragma once

#include "Engine/Assets/Asset.h"
#include "Scripts/Cores/Updatable/IUpdatable.h"
#include "Scripts/Framework/PartSystem/AMonoPart.h"
#include "Scripts/Framework/Pools/Pool.h"

namespace lk {

class InputItem;
class RoomRoot;
class VaultBuildingSlot;
class VaultRoot;

/// Passes what the player does in the vault to the current input state, which decides what it means.
class VaultInputManager final : public AMonoPart<VaultRoot>, public IUpdatable {
 public:
  /// A state stays valid after it has set the next one: its pool owns it, and leaves its fields alone.
  class AInputState : public IPoolable {
   public:
    virtual void OnEnter(VaultInputManager& /*manager*/) {}
    virtual void OnExit(VaultInputManager& /*manager*/) {}
    virtual void OnRoomClick(RoomRoot& /*room*/, VaultInputManager& /*manager*/) {}
    virtual void OnSlotClick(VaultBuildingSlot& /*slot*/, VaultInputManager& /*manager*/) {}
    virtual void OnPointerEnter(VaultBuildingSlot& /*slot*/, VaultInputManager& /*manager*/) {}
    virtual void OnPointerExit(VaultBuildingSlot& /*slot*/, VaultInputManager& /*manager*/) {}
    /// Tells whether the cancel input was used.
    virtual bool OnCancelClick(VaultInputManager& /*manager*/) { return false; }
    void Clean() override {}
  };

  void SetState(Rented<AInputState> next);
  void SetDefaultState();
  /// Whether the player is just looking over the vault, with nothing to cancel.
  bool IsInDefaultState() const;

  void OnRoomClick(RoomRoot& room) { _state->OnRoomClick(room, *this); }
  void OnClickSlot(VaultBuildingSlot& slot) { _state->OnSlotClick(slot, *this); }
  void OnPointerEnter(VaultBuildingSlot& slot) { _state->OnPointerEnter(slot, *this); }
  void OnPointerExit(VaultBuildingSlot& slot) { _state->OnPointerExit(slot, *this); }

  TickOrder GetTickOrder() const override { return TickOrder::UI; }
  void Tick(float delta) override;
  void Describe(Fields& fields) override;

 private:
  void OnAwake() override;
  void Enable() override;
  void Disable() override;

  Asset<InputItem> _cancelAction;
  Rented<AInputState> _state;
};

}  // namespace lk
