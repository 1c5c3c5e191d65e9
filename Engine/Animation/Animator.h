#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Animation/Pose.h"
#include "Engine/Animation/StateBehaviour.h"
#include "Engine/Assets/Asset.h"
#include "Engine/Scene/Component.h"

namespace lk {

/// A state machine that plays clips on the objects below its own while it is live. Each layer starts in the first
/// state listed for it, and a higher layer wins where two move the same thing.
class Animator final : public Component {
 public:
  static size_t HashOf(std::string_view stateName) { return std::hash<std::string_view>()(stateName); }

  /// Enters a state from its beginning. A name that the layer lacks is logged as an error.
  void Play(std::string_view stateName, int layer = 0);
  AnimatorStateInfo CurrentState(int layer = 0) const;
  /// The states that Play finds on the layer.
  std::vector<std::string> StateNames(int layer = 0) const;

  void SetFlag(const std::string& name, bool value);
  /// Stays set until a transition has used it.
  void SetTrigger(const std::string& name) { _triggers.Add(name); }

  /// The first behaviour of that kind that any state lists, or none.
  template <class T>
  Ref<T> GetBehaviour() const {
    for (const auto& [name, state] : _states) {
      for (const Ref<StateBehaviour> behaviour : state.Behaviours) {
        if (const Ref<T> found = behaviour.As<T>()) return found;
      }
    }
    return {};
  }

  /// Plays on by some seconds, as a frame does.
  void Advance(float seconds);

  void Describe(Fields& fields) override;

 private:
  struct State {
    void Describe(Fields& fields);
    float Length() const;

    /// Without one the objects stand at rest.
    Asset<AnimationClip> Clip;
    int Layer = 0;
    float Speed = 1;
    /// The state that follows when the clip has played once.
    std::string Next;
    std::vector<std::shared_ptr<StateBehaviour>> Behaviours;
  };

  /// Taken when its trigger is set and its flag has the value, as far as it names either.
  struct Transition {
    void Describe(Fields& fields);

    /// Empty for any other state of the layer.
    std::string From;
    std::string To;
    std::string Trigger;
    std::string Flag;
    bool Is = true;
  };

  struct Playhead {
    std::string_view name;
    const State* state = nullptr;
    double time = 0;
  };

  void OnFrame(float delta) override { Advance(delta); }

  static AnimatorStateInfo InfoOf(const Playhead& playhead);
  void EnterFirstStates();
  void Enter(std::string_view stateName);
  void FollowTransitions(const Playhead& playhead);
  bool IsOpen(const Transition& transition, const Playhead& playhead) const;

  OrderedMap<std::string, State> _states;
  std::vector<Transition> _transitions;
  float _blend = 0.15f;

  std::map<int, Playhead> _layers;
  OrderedSet<std::string> _flags;
  OrderedSet<std::string> _triggers;
  Pose _pose;
};

}  // namespace lk
