#pragma once

#include <string>
#include <vector>

#include "Engine/Assets/Asset.h"
#include "Scripts/Cores/Game/IGameCondition.h"
#include "Scripts/Cores/Game/SafeExtensions.h"
#include "Scripts/Dialogs/PlayFrameAnimation.h"
#include "Scripts/InteractableScenes/Steps/ATransitionItem.h"

namespace lk {

class GameSceneSettings;

enum class TransitionType { ToOtherState, ToNewScene, SceneEnd };

/// One choice. A choice that lacks its target ends the scene.
struct InteractableTransition {
  void Describe(Fields& fields);

  TransitionType Type = TransitionType::ToOtherState;
  /// A main state, or a member of a sub-state.
  std::string TargetGuid;
  Asset<GameSceneSettings> Scene;
  std::string Text;
  /// Unless all pass, the choice is shown but cannot be taken.
  Authored<IDialogCondition> Conditions;
  /// Played before the jump.
  TransitionItems Items;
};

/// A main state of a scene, or a member of one of its sub-states.
struct InteractableState {
  void Describe(Fields& fields);

  std::string Guid;
  std::string EditorStateName;
  /// The sub-states whose current members are shown together with this state.
  std::vector<std::string> SubStateNames;
  std::vector<PlayFrameAnimation> StateAnimations;
  std::vector<InteractableTransition> Transitions;
};

/// A state machine beside the main one. It starts at its first member.
struct SubState {
  void Describe(Fields& fields);

  std::string Name;
  std::vector<InteractableState> States;
};

}  // namespace lk
