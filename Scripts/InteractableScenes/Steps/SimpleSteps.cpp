/*
 * Carries out the short steps of a scene, each as a `Play` whose task ends when the step is over.
 * Steps that only make a call return an empty task, while the others wait for a click, for
 * animations or for a tween. The animation step borrows its click wait from its base class, along
 * with the flag that `OnClick` clears.
 */
#include "Scripts/InteractableScenes/Steps/SimpleSteps.h"

#include "Engine/Core/ScopeExit.h"
#include "Engine/Tasks/Waits.h"
#include "Engine/Tweens/Tween.h"
#include "Engine/Tweens/Tweens.h"
#include "Engine/UI/Image.h"
#include "Scripts/Cores/Audio/AudioCoreExtension.h"
#include "Scripts/Cores/Game/GameCore.h"
#include "Scripts/InteractableScenes/View/FullscreenDialog.h"

namespace lk {

Task<> ActionsTransition::Play(InteractableScenePlayData data, CancellationToken /*token*/) {
  SafeExtensions::SafeInvoke(_actions, *data.Core);
  return {};
}

void ActionsTransition::Describe(Fields& fields) {
  ATransitionItem::Describe(fields);
  fields("_actions", _actions);
}

Task<> AwaitClickTransition::Play(InteractableScenePlayData data, CancellationToken token) {
  // Set only now, so a click made before the mark shows does not count.
  _isAwait = true;
  data.NextMark->SetActive(true);
  // Also runs when the wait is cancelled, so the mark does not stay lit; it may be gone by then,
  // hence the check.
  const ScopeExit hideMark([&] {
    if (data.NextMark) data.NextMark->SetActive(false);
  });
  co_await WaitUntil([this] { return !_isAwait; }, token);
}

Task<> AnimationTransition::Play(InteractableScenePlayData data, CancellationToken token) {
  co_await data.View->PlayAnimationAsync(_animations, token);
  // The qualified name calls the base's wait; a plain `Play` would call this override again.
  if (_awaitClick) co_await AwaitClickTransition::Play(data, token);
}

void AnimationTransition::Describe(Fields& fields) {
  ATransitionItem::Describe(fields);
  fields("_awaitClick", _awaitClick);
  fields("_animations", _animations);
}

Task<> FadeTransition::Play(InteractableScenePlayData data, CancellationToken token) {
  // If cancelled, the tween jumps to its end, so the cover is not left half transparent.
  return Tweens::Fade(data.Fade, _logic == Logic::Fade ? 1 : 0, _duration).Await(token, OnCancel::Complete);
}

void FadeTransition::Describe(Fields& fields) {
  ATransitionItem::Describe(fields);
  fields("_duration", _duration);
  fields("_logic", _logic);
}

Task<> SwitchMusicSource::Play(InteractableScenePlayData data, CancellationToken /*token*/) {
  AudioCoreExtension::SwitchSource(data.Core, _musicSource);
  return {};
}

void SwitchMusicSource::Describe(Fields& fields) {
  ATransitionItem::Describe(fields);
  fields("_musicSource", _musicSource);
}

}  // namespace lk
