/*
 * Indexes a scene's states by GUID and follows jumps between them. The constructor starts each
 * sub-state that has members but enters no main state; that is left to Enter or GoTo.
 */
#include "Scripts/InteractableScenes/SceneStates.h"

#include <algorithm>

#include "Engine/Core/Format.h"
#include "Engine/Core/Log.h"
#include "Scripts/InteractableScenes/InteractableSceneSettings.h"
#include "Scripts/InteractableScenes/InteractableState.h"

namespace lk {

SceneStates::SceneStates(const InteractableSceneSettings& scene) {
  for (const InteractableState& state : scene.States()) {
    if (_states.Contains(state.Guid)) {
      Log::Error(Format("Duplicate interactable state. Guid: {}, Name: {}", state.Guid, state.EditorStateName), &scene);
    } else {
      _states.Add(state.Guid, &state);
    }
  }
  for (const SubState& group : scene.SubStates()) {
    if (!group.States.empty()) _subStatesCurrent.Set(group.Name, &group.States.front());
    for (const InteractableState& member : group.States) _subStatesByTransition.Set(member.Guid, &group);
  }
}

bool SceneStates::GoTo(const std::string& guid) {
  // Main states are looked up first, so they win over a member with the same GUID.
  if (const InteractableState* state = _states.ValueOr(guid)) {
    Enter(*state);
    return true;
  }
  const SubState* group = _subStatesByTransition.ValueOr(guid);
  // A sub-state cannot move until a main state has been entered.
  if (!group || !_current) return false;
  // The search finds its member, because the group was indexed under its own members' GUIDs.
  _subStatesCurrent.Set(group->Name, &*std::ranges::find(group->States, guid, &InteractableState::Guid));
  return true;
}

}  // namespace lk
