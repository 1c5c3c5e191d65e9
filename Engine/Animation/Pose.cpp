/*
 * Turns clips into requests on channels and commits all channels together. A clip's tracks are
 * matched to objects when it is first sampled. Clips that move the same property share one
 * channel, so the last one sampled wins.
 */
#include "Engine/Animation/Pose.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/SceneObject.h"

namespace lk {

void Pose::Sample(SceneObject& root, const AnimationClip& clip, double time, bool isLooping) {
  // A looping time of 2.25 gives 0.25; without looping, time stops at 1, the clip's end.
  const auto phase = static_cast<float>(isLooping ? time - std::floor(time) : std::min(time, 1.0));
  for (const Link& link : LinksOf(root, clip)) link.channel->Request(link.curve->Evaluate(phase));
}

void Pose::Commit(float delta) {
  _blendLeft = std::max(_blendLeft - delta, 0.0f);
  // With 0.05 left of 0.15 this gives about 0.67. The test also avoids dividing by a length of 0.
  const float blend = _blendLeft > 0 ? 1 - _blendLeft / _blendLength : 1;
  // By index: switching an object on runs hooks, which may start another clip.
  for (size_t i = 0; i < _channels.size(); ++i) _channels[i].Commit(blend);
}

void Pose::BeginBlend(float seconds) {
  // The first clip has no earlier pose to come from.
  if (_links.empty()) return;
  _blendLeft = _blendLength = seconds;
  for (Channel& channel : _channels) channel.BeginBlend();
}

const std::vector<Pose::Link>& Pose::LinksOf(SceneObject& root, const AnimationClip& clip) {
  if (const auto* known = _links.Find(&clip)) return *known;
  std::vector<Link> links;
  for (const AnimationClip::Track& track : clip.Tracks()) {
    if (Channel* channel = ChannelFor(root, track)) {
      links.push_back({&track.curve, channel});
    } else {
      Log::Error(Format("{}: no '{}' whose {} can move", clip.DebugName(), track.object, EnumName(track.property)),
                 &root);
    }
  }
  // Stored even when no track found its object, so the errors above are not logged again.
  return _links.Set(clip, std::move(links));
}

Channel* Pose::ChannelFor(SceneObject& root, const AnimationClip::Track& track) {
  const Ref<SceneObject> object = track.object == "." ? root : root.Find(track.object);
  if (!object) return nullptr;
  for (Channel& channel : _channels) {
    if (channel.Is(*object, track.property)) return &channel;
  }
  auto channel = Channel::Open(*object, track.property);
  // A deque keeps its elements in place as it grows at the end, so the pointers held by links stay
  // valid.
  return channel ? &_channels.emplace_back(std::move(*channel)) : nullptr;
}

}  // namespace lk
