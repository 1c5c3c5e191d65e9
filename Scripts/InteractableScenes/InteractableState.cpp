/*
 * Binds choices, states and sub-states to the keys under which they are serialized; the keys are
 * strings of their own, so renaming a member does not change them.
 */
#include "Scripts/InteractableScenes/InteractableState.h"

#include "Scripts/Dialogs/GameSceneSettings.h"

namespace lk {

void InteractableTransition::Describe(Fields& fields) {
  fields("_type", Type);
  fields("_targetGuid", TargetGuid);
  fields("_scene", Scene);
  fields("_text", Text);
  fields("_conditions", Conditions);
  fields("_items", Items);
}

void InteractableState::Describe(Fields& fields) {
  fields("_guid", Guid);
  fields("_editorStateName", EditorStateName);
  // The key is singular, but the value is a list of names.
  fields("_subState", SubStateNames);
  fields("_stateAnimations", StateAnimations);
  fields("_transitions", Transitions);
}

void SubState::Describe(Fields& fields) {
  fields("_name", Name);
  fields("_states", States);
}

}  // namespace lk
