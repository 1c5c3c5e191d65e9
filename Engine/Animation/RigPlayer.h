#pragma once

#include <map>

#include "Engine/Animation/Pose.h"
#include "Engine/Assets/Asset.h"
#include "Engine/Scene/Component.h"

namespace lk {

/// Plays the clips that code asks for on the objects below its own, one to a layer. A higher layer wins where two move
/// the same thing, and a clip that has ended holds its last pose.
class RigPlayer final : public Component {
 public:
  struct Motion {
    Asset<AnimationClip> Clip;
    int Layer = 0;
    int Priority = 0;
    /// Overrules the clip's own setting.
    bool IsLooping = false;
    float Speed = 1;
  };

  /// Starts the motion from its beginning, unless its layer is playing one of a higher priority.
  void Play(const Motion& motion);
  bool IsPlaying(int layer) const;

  void Describe(Fields& fields) override;

 private:
  struct Playhead {
    Motion motion;
    double time = 0;
  };

  void OnFrame(float delta) override;

  float _blend = 0.15f;
  std::map<int, Playhead> _layers;
  Pose _pose;
};

}  // namespace lk
