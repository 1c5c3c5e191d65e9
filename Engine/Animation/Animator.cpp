/*
 * Runs one playhead per layer through the states and poses the objects from their clips. In each
 * frame, Advance enters missing first states, follows transitions, moves the time on, and then
 * samples all layers into one pose and commits it. Play, transitions and first states all change
 * state through Enter, which also starts the blend and tells the behaviours.
 */
#include "Engine/Animation/Animator.h"

#include "Engine/Core/Log.h"

namespace lk {

void Animator::Play(std::string_view stateName, int layer) {
  const State* state = _states.Find(stateName);
  // A state of another layer is refused too, so Play cannot disturb a layer the caller did not
  // name.
  if (state && state->Layer == layer) {
    Enter(stateName);
  } else {
    Log::Error(Format("The animator has no state '{}' on layer {}", stateName, layer), this);
  }
}

std::vector<std::string> Animator::StateNames(int layer) const {
  std::vector<std::string> names;
  for (const auto& [name, state] : _states) {
    if (state.Layer == layer) names.push_back(name);
  }
  return names;
}

// A layer that has not started yet answers with its first listed state at time 0, the one that
// EnterFirstStates will enter. A layer without states gives a default value.
AnimatorStateInfo Animator::CurrentState(int layer) const {
  if (const auto found = _layers.find(layer); found != _layers.end()) return InfoOf(found->second);
  for (const auto& [name, state] : _states) {
    if (state.Layer == layer) return InfoOf({name, &state});
  }
  return {};
}

void Animator::SetFlag(const std::string& name, bool value) { value ? _flags.Add(name) : _flags.Remove(name); }

void Animator::Advance(float seconds) {
  EnterFirstStates();
  for (auto& [layer, playhead] : _layers) {
    FollowTransitions(playhead);
    // Time counts plays of the clip, not seconds: with a length of 2, half a second adds 0.25. The
    // playhead is a reference into the map, so after a transition this already moves the new
    // state.
    playhead.time += seconds / playhead.state->Length();
  }
  // Behaviours run while states are entered and may destroy the animator, which must then not
  // touch its objects.
  if (IsDestroyed()) return;
  // The map is sorted by layer, so higher layers are sampled after lower ones.
  for (const auto& [layer, playhead] : _layers) {
    if (const auto& clip = playhead.state->Clip) _pose.Sample(Owner(), *clip, playhead.time, clip->IsLooping());
  }
  _pose.Commit(seconds);
}

AnimatorStateInfo Animator::InfoOf(const Playhead& playhead) {
  const State& state = *playhead.state;
  // The time is not wrapped: a looping clip halfway through its third play reports 2.5.
  return {HashOf(playhead.name), state.Length(), static_cast<float>(playhead.time),
          state.Clip && state.Clip->IsLooping()};
}

void Animator::EnterFirstStates() {
  for (const auto& [name, state] : _states) {
    // The first state entered claims the layer, so later ones in the list are passed over.
    if (!_layers.contains(state.Layer)) Enter(name);
  }
}

void Animator::Enter(std::string_view stateName) {
  // The playhead keeps only a view of the name, so it has to point at the key in the map and not
  // at the caller's text, which may be gone by the next frame.
  const auto& [name, state] =
      *std::ranges::find(_states, stateName, [](const auto& entry) -> auto& { return entry.first; });
  const Playhead entered{name, &state};
  // The switch comes first, so that a behaviour may ask for yet another state.
  const Playhead left = std::exchange(_layers[state.Layer], entered);
  _pose.BeginBlend(_blend);

  const auto tell = [this](const Playhead& playhead, auto hook) {
    for (const auto& behaviour : playhead.state->Behaviours) {
      if (behaviour) Log::Guarded(this, [&] { std::invoke(hook, *behaviour, InfoOf(playhead)); });
    }
  };
  // A layer entered for the first time has no state to leave.
  if (left.state) tell(left, &StateBehaviour::OnStateExit);
  tell(entered, &StateBehaviour::OnStateEnter);
}

// The first open transition in the list wins and uses up its trigger. Next counts only when none
// is open and the clip has played once, even if that clip loops.
void Animator::FollowTransitions(const Playhead& playhead) {
  for (const Transition& transition : _transitions) {
    if (!IsOpen(transition, playhead)) continue;
    _triggers.Remove(transition.Trigger);
    return Enter(transition.To);
  }
  if (playhead.time >= 1 && !playhead.state->Next.empty()) Enter(playhead.state->Next);
}

bool Animator::IsOpen(const Transition& transition, const Playhead& playhead) const {
  // An empty From excludes the target itself, or the state would be entered anew in each frame
  // while its flag holds.
  const bool leadsFromHere =
      transition.From.empty() ? transition.To != playhead.name : transition.From == playhead.name;
  return leadsFromHere && _states.Find(transition.To)->Layer == playhead.state->Layer &&
         (transition.Trigger.empty() || _triggers.Contains(transition.Trigger)) &&
         (transition.Flag.empty() || _flags.Contains(transition.Flag) == transition.Is);
}

void Animator::Describe(Fields& fields) {
  fields("States", _states);
  fields("Transitions", _transitions);
  fields("Blend", _blend);

  // IsOpen looks up the target without a null check and so relies on these names being present.
  // They are checked after both lists are read, so a state may name one listed later.
  const auto require = [&](const std::string& name) {
    if (!_states.Contains(name)) fields.Require(false, Format("there is no state '{}'", name));
  };
  for (const auto& [name, state] : _states) {
    if (!state.Next.empty()) require(state.Next);
  }
  for (const Transition& transition : _transitions) {
    if (!transition.From.empty()) require(transition.From);
    require(transition.To);
  }
}

// A clip of 3 seconds at speed 2 lasts 1.5, and a state without a clip counts as one second long
// before the speed. Speed must not be zero here, which Describe requires.
float Animator::State::Length() const { return (Clip ? Clip->Length() : 1) / Speed; }

void Animator::State::Describe(Fields& fields) {
  fields("Clip", Clip);
  fields("Layer", Layer);
  fields("Speed", Speed);
  fields("Next", Next);
  fields("Behaviours", Behaviours);
  fields.Require(Speed > 0, "Speed must be above zero");
}

void Animator::Transition::Describe(Fields& fields) {
  fields("From", From);
  fields("To", To);
  fields("Trigger", Trigger);
  fields("Flag", Flag);
  fields("Is", Is);
}

}  // namespace lk
