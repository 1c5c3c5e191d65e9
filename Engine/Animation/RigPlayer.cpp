/*
 * Keeps one playhead per layer, advances each in every frame and samples its clip into the shared
 * pose, which is then committed.
 */
#include "Engine/Animation/RigPlayer.h"

namespace lk {

void RigPlayer::Play(const Motion& motion) {
  if (!motion.Clip) return;
  if (IsPlaying(motion.Layer) && _layers[motion.Layer].motion.Priority > motion.Priority) return;
  _layers[motion.Layer] = {motion};
  _pose.BeginBlend(_blend);
}

bool RigPlayer::IsPlaying(int layer) const {
  const auto found = _layers.find(layer);
  // A motion that ran out no longer counts, so one of any priority may replace it.
  return found != _layers.end() && (found->second.motion.IsLooping || found->second.time < 1);
}

void RigPlayer::Describe(Fields& fields) { fields("Blend", _blend); }

void RigPlayer::OnFrame(float delta) {
  // The map goes from the lowest layer up, so a higher layer's request comes last.
  for (auto& [layer, playhead] : _layers) {
    const Motion& motion = playhead.motion;
    playhead.time += delta * motion.Speed / motion.Clip->Length();
    _pose.Sample(Owner(), *motion.Clip, playhead.time, motion.IsLooping);
  }
  _pose.Commit(delta);
}

}  // namespace lk
