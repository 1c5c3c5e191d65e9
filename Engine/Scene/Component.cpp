/*
 * Turns changes of state into lifecycle hooks, each run through Log::Guarded. RefreshLiveness
 * works out afresh whether the component is live and calls a hook only on a change, so it may be
 * called at any time.
 */
#include "Engine/Scene/Component.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/SceneGraph.h"
#include "Engine/Serialization/Fields.h"

namespace lk {

void Component::SetComponentEnabled(bool isEnabled) {
  _isEnabled = isEnabled;
  RefreshLiveness();
}

void Component::DescribeWithSwitch(Fields& fields) {
  fields("Enabled", _isEnabled);
  Describe(fields);
}

std::string Component::DebugName() const {
  return _owner ? Format("{} on {}", Object::DebugName(), _owner->DebugName()) : Object::DebugName();
}

void Component::Create() {
  if (std::exchange(_isCreated, true)) return;
  Log::Guarded(this, [this] { OnCreated(); });
}

void Component::RefreshLiveness() {
  const bool isLive = _isCreated && _isEnabled && _owner && _owner->IsActiveInScene();
  // The new state is stored before the hook runs, so a hook that flips the switch compares against
  // the current state.
  if (std::exchange(_isLive, isLive) == isLive) return;
  ++SceneGraph::_revision;
  if (isLive) SceneGraph::Schedule(*this);
  Log::Guarded(this, [&] { isLive ? OnEnabled() : OnDisabled(); });
}

void Component::NotifyDestroyed() {
  // Comes first, so that OnDisabled precedes OnDestroyed.
  RefreshLiveness();
  if (!std::exchange(_isCreated, false)) return;
  Log::Guarded(this, [this] { OnDestroyed(); });
}

}  // namespace lk
