#pragma once

#include <deque>
#include <vector>

#include "Engine/Animation/Channel.h"

namespace lk {

/// Puts clips on the objects of one rig. Each frame its player samples the clips, lowest layer first, and commits;
/// whatever no clip moves goes back to rest.
class Pose {
 public:
  /// `time` counts lengths of the clip. A track that finds nothing to move is logged once and passed over.
  void Sample(SceneObject& root, const AnimationClip& clip, double time, bool isLooping);
  void Commit(float delta);
  /// Glides from the present pose into whatever is sampled next.
  void BeginBlend(float seconds);

 private:
  struct Link {
    const Curve* curve;
    Channel* channel;
  };

  const std::vector<Link>& LinksOf(SceneObject& root, const AnimationClip& clip);
  Channel* ChannelFor(SceneObject& root, const AnimationClip::Track& track);

  std::deque<Channel> _channels;
  OrderedMap<Ref<const AnimationClip>, std::vector<Link>> _links;
  float _blendLength = 0;
  float _blendLeft = 0;
};

}  // namespace lk
