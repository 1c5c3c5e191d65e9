/*
 * Holds the current input state and passes clicks, hovering and the cancel input to it. A change
 * of state goes through SetState, which lets the old state undo its effects before the new one
 * applies its own.
 */
#include "Scripts/GameSystems/Vault/VaultInputManager.h"

#include "Scripts/Cores/Input/InputCoreShortcuts.h"
#include "Scripts/Cores/Input/InputItem.h"
#include "Scripts/Cores/Updatable/UpdateCore.h"
#include "Scripts/GameSystems/Vault/RoomRoot.h"
#include "Scripts/GameSystems/Vault/VaultBuildingSlot.h"
#include "Scripts/GameSystems/Vault/VaultInputStates.h"
#include "Scripts/GameSystems/Vault/VaultRoot.h"

namespace lk {

void VaultInputManager::SetState(Rented<AInputState> next) {
  // Exit runs first, so the camera and highlights set by the new state are not overwritten by the
  // old one's cleanup.
  _state->OnExit(*this);
  _state = std::move(next);
  _state->OnEnter(*this);
}

void VaultInputManager::SetDefaultState() { SetState(Pool<DefaultState>::Get()); }

bool VaultInputManager::IsInDefaultState() const { return dynamic_cast<const DefaultState*>(&*_state) != nullptr; }

void VaultInputManager::Tick(float /*delta*/) {
  // The state is asked only on a press, and the input is marked as used only if the state took it.
  // In the default state it stays free for others.
  if (InputCoreShortcuts::IsPressedThisFrame(_cancelAction, Origin()) && _state->OnCancelClick(*this)) {
    InputCoreShortcuts::Use(_cancelAction, Origin());
  }
}

// Assigned directly, because SetState would call OnExit on a state that does not exist yet.
void VaultInputManager::OnAwake() { _state = Pool<DefaultState>::Get(); }

void VaultInputManager::Enable() { UpdateCore::Add(this); }

void VaultInputManager::Disable() {
  // Leaves a room or a slot choice through its OnExit, so that its effects do not outlast the
  // vault's input.
  if (!IsInDefaultState()) SetDefaultState();
  UpdateCore::Remove(this);
}

void VaultInputManager::Describe(Fields& fields) { fields("_cancelAction", _cancelAction); }

}  // namespace lk
