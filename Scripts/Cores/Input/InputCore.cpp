/*
 * Turns the state of input actions into answers that hold until the next poll. OnAwake makes a key
 * for each listed command, Enable switches the actions on and joins the ticks, and Tick updates
 * the actions before the keys read them. Queries look only at the stored results, so a command
 * without a key answers false.
 */
#include "Scripts/Cores/Input/InputCore.h"

#include "Engine/Core/Log.h"
#include "Engine/Input/Input.h"
#include "Scripts/Cores/Updatable/UpdateCore.h"

namespace lk {

void InputKey::Tick() {
  // A press is the step from idle to in progress: idle, held, held over three polls gives false,
  // true, false. A press taken by Use therefore does not come back while the key stays down.
  const bool wasInProgress = std::exchange(_isInProgress, _item->Action().IsInProgress());
  _isPressedThisFrame = _isInProgress && !wasInProgress;
}

bool InputCore::IsPressedThisFrame(const Asset<InputItem>& item) const {
  const InputKey* key = GetKey(item);
  return key && key->IsPressedThisFrame();
}

bool InputCore::IsInProgress(const Asset<InputItem>& item) const {
  const InputKey* key = GetKey(item);
  return key && key->IsInProgress();
}

void InputCore::Use(const Asset<InputItem>& item) {
  if (InputKey* key = _inputKeys.Find(item)) key->Use();
}

void InputCore::Tick(float /*delta*/) {
  Input::UpdateActions();
  for (auto& [item, key] : _inputKeys) key.Tick();
}

void InputCore::Describe(Fields& fields) { fields("_map", _map); }

void InputCore::OnAwake() {
  for (const Asset<InputItem>& item : Inputs()) {
    // A repeat is only reported; the key is then set again and the loop goes on.
    if (GetKey(item)) Log::Error(Format("{} lists the command {} twice", _map.Guid(), item.Guid()), this);
    _inputKeys.Set(item, InputKey(item));
  }
}

void InputCore::Enable() {
  for (const Asset<InputItem>& item : Inputs()) item->Action().Enable();
  UpdateCore::Add(this);
}

void InputCore::Disable() {
  for (const Asset<InputItem>& item : Inputs()) item->Action().Disable();
  UpdateCore::Remove(this);
}

}  // namespace lk
