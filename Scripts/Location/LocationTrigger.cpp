/*
 * Fires authored actions on Enable if the owner is active, no playing scene stands in the way and
 * the conditions pass.
 */
#include "Scripts/Location/LocationTrigger.h"

#include "Scripts/Cores/Game/GameCore.h"
#include "Scripts/Cores/Game/GameCoreShortcuts.h"
#include "Scripts/InteractableScenes/GameScenes.h"

namespace lk {

bool LocationTrigger::IsCanInvoke() const {
  return !GameScenes::IsStartedBy(_actions) || !GameScenes::IsAnyPlaying(*GameCoreShortcuts::UIRoot(Core()));
}

void LocationTrigger::Enable() {
  if (!Owner().IsActiveInScene() || !IsCanInvoke()) return;
  if (!SafeExtensions::IsSafeAllPass(_invokeConditions, *Core(), this)) return;
  // Set before the actions run, so a save made by one of them already holds the firing.
  _wasTriggered = true;
  SafeExtensions::SafeInvoke(_actions, *Core(), this);
}

void LocationTrigger::LoadFromData(const TriggerData& data) {
  _wasTriggered = data.WasTriggered;
  // Enable does not test the flag; it gives up because the owner is inactive.
  if (_wasTriggered) Owner().SetActive(false);
}

void LocationTrigger::Describe(Fields& fields) {
  ASavableObject::Describe(fields);
  fields("_invokeConditions", _invokeConditions);
  fields("_actions", _actions);
}

}  // namespace lk
