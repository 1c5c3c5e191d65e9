/*
 * Drives puppets either through an animator's states or through clips handed to a rig player. Both
 * remember the name last played, but `PuppetAnimator` uses it to ignore a repeat, while
 * `PuppetPlayer` hands the clip over again and uses the name to see whether its start animation is
 * still wanted. Loops count as ended for the first and as still playing for the second.
 */
#include "Scripts/InteractableScenes/View/Puppets.h"

#include <algorithm>
#include <ranges>

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/RigPlayer.h"
#include "Engine/Animation/StateBehaviour.h"

namespace lk {

// A waiting step goes on when normalized time reaches 1, one full pass of the state. A looping
// state counts as over from the start, or the step would wait forever.
bool PuppetAnimator::IsEnd() const {
  if (!_animator) return false;
  const AnimatorStateInfo state = _animator->CurrentState(_layer);
  // A machine that has gone on to another state by itself has played this one to its end.
  return state.NameHash != _hash || state.IsLooping || state.NormalizedTime >= 1;
}

std::vector<std::string> PuppetAnimator::Animations() const {
  return _animator ? _animator->StateNames(_layer) : std::vector<std::string>();
}

void PuppetAnimator::Play(const std::string& animationName) {
  if (animationName == _currentAnimation) return;
  _animator->Play(animationName, _layer);
  _currentAnimation = animationName;
  // Kept for `IsEnd`, which compares it with the hash of the current state.
  _hash = Animator::HashOf(animationName);
}

void PuppetAnimator::Describe(Fields& fields) {
  fields("_animator", _animator);
  fields("_layer", _layer);
}

void PuppetPlayer::PuppetAnimation::Describe(Fields& fields) {
  fields("_key", Key);
  fields("_isLoop", IsLoop);
  fields("_playSpeed", PlaySpeed);
  fields("_clip", Clip);
}

bool PuppetPlayer::IsEnd() const { return !_controller->IsPlaying(_layer); }

std::vector<std::string> PuppetPlayer::Animations() const {
  const auto keys = std::views::transform(_animations, &PuppetAnimation::Key);
  return {keys.begin(), keys.end()};
}

void PuppetPlayer::Play(const std::string& animName) {
  const auto entry = std::ranges::find(_animations, animName, &PuppetAnimation::Key);
  // An unknown key leaves both the clip and the current name as they were.
  if (entry == _animations.end()) return;
  _currentAnimation = animName;
  _controller->Play({.Clip = entry->Clip,
                     .Layer = _layer,
                     .Priority = kPriority,
                     .IsLooping = entry->IsLoop,
                     .Speed = entry->PlaySpeed});
}

void PuppetPlayer::OnFirstFrame() {
  // The scene's own start animation comes first, and is not overruled.
  if (!_startAnim.empty() && _currentAnimation.empty()) Play(_startAnim);
}

void PuppetPlayer::Describe(Fields& fields) {
  fields("_startAnim", _startAnim);
  fields("_layer", _layer);
  fields("_controller", _controller);
  fields("_animations", _animations);
}

}  // namespace lk
