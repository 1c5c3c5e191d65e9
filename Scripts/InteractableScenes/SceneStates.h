#pragma once

#include <string>

#include "Engine/Core/OrderedMap.h"

namespace lk {

class InteractableSceneSettings;
struct InteractableState;
struct SubState;

/// Where one play of a scene stands: its main state and the current member of each sub-state. It points into the
/// scene's asset, which outlives it.
class SceneStates {
 public:
  SceneStates() = default;
  /// Of two main states with one GUID, the second is logged and left out.
  explicit SceneStates(const InteractableSceneSettings& scene);

  /// Null before the first state is entered.
  const InteractableState* Current() const { return _current; }
  /// Null for a name that no sub-state has.
  const InteractableState* CurrentOf(const std::string& subState) const { return _subStatesCurrent.ValueOr(subState); }

  void Enter(const InteractableState& state) { _current = &state; }
  /// Enters a main state, or makes a member current in its sub-state. False for a GUID that names neither.
  bool GoTo(const std::string& guid);

 private:
  OrderedMap<std::string, const InteractableState*> _states;
  OrderedMap<std::string, const SubState*> _subStatesByTransition;
  OrderedMap<std::string, const InteractableState*> _subStatesCurrent;
  const InteractableState* _current = nullptr;
};

}  // namespace lk
