/*
 * Passes animation requests to named animators and fades speech bubbles in and out.
 * `_activeBubble` is the one on show and `_bubbleTween` the latest fade; `FadeToText` chooses its
 * transition by the first, and `BubbleAsDone` completes the second. Bubbles start transparent, and
 * `HideBubbles` leaves none active, so the next text starts afresh.
 */
#include "Scripts/InteractableScenes/View/FullscreenDialog.h"

#include <algorithm>
#include <ranges>

#include "Engine/Tasks/Waits.h"
#include "Engine/Tweens/Tweens.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Label.h"
#include "Scripts/InteractableScenes/View/SceneAnimator.h"

namespace lk {

void TextBubble::Describe(Fields& fields) {
  fields("_id", Id);
  fields("_bubbleGroup", BubbleGroup);
  fields("_textField", TextField);
}

void FullscreenDialog::FrameAnimationPart::Describe(Fields& fields) {
  fields("Name", Name);
  fields("Animator", Animator);
}

std::vector<std::string> FullscreenDialog::Bubbles() const {
  const auto ids = std::views::transform(_bubbles, &TextBubble::Id);
  return {ids.begin(), ids.end()};
}

void FullscreenDialog::PlayAnimation(const std::vector<PlayFrameAnimation>& anims) {
  for (const PlayFrameAnimation& anim : anims) {
    if (const auto animator = AnimatorFor(anim)) animator->Play(anim.AnimationName);
  }
}

void FullscreenDialog::SetForcedAnimation(const std::vector<PlayFrameAnimation>& anims) {
  for (const PlayFrameAnimation& anim : anims) {
    if (const auto animator = AnimatorFor(anim)) animator->SetForcedAnimation(anim.AnimationName);
  }
}

// The list is taken by value, since the coroutine reads it on later frames, when the caller's may
// be gone.
Task<> FullscreenDialog::PlayAnimationAsync(std::vector<PlayFrameAnimation> anims, CancellationToken token) {
  PlayAnimation(anims);
  const auto isOver = [this](const PlayFrameAnimation& anim) {
    const auto animator = AnimatorFor(anim);
    // Parts marked `NotAwait` and unknown animators count as over, so they hold nothing up.
    return anim.NotAwait || !animator || animator->IsEnd();
  };
  co_await WaitUntil([&] { return std::ranges::all_of(anims, isOver); }, token);
}

Task<> FullscreenDialog::PlayBubbleText(std::string id, std::string text, CancellationToken token) {
  const auto bubble = std::ranges::find(_bubbles, id, &TextBubble::Id);
  if (bubble == _bubbles.end()) return {};
  // Completed before `FadeToText` looks at `_activeBubble`, because a pending change of bubble
  // sets it only in a callback.
  _bubbleTween.Complete();
  _bubbleTween = FadeToText(*bubble, text);
  return _bubbleTween.Await(token, OnCancel::Complete);
}

Tween FullscreenDialog::FadeToText(const TextBubble& bubble, const std::string& text) {
  // The text is copied, as the callback may run after this method returns. The bubble is held by
  // reference, so `_bubbles` must not change meanwhile.
  const auto activate = [this, &bubble, text] {
    _activeBubble = &bubble;
    bubble.TextField->SetText(text);
  };
  // A bubble that is already active stays up, and only its label fades in.
  if (_activeBubble == &bubble) {
    activate();
    bubble.TextField->SetAlpha(0);
    return Tweens::Fade(bubble.TextField, 1, kBubbleFade);
  }
  bubble.BubbleGroup->SetAlpha(0);
  const Sequence change = Tweens::NewSequence();
  // The old bubble is gone before the new one gets its text and fades in, 0.3 + 0.3 = 0.6 seconds
  // in all; with none active, 0.3 is enough.
  if (_activeBubble) {
    change.Append(Tweens::Fade(_activeBubble->BubbleGroup, 0, kBubbleFade)).AppendCallback(Bind(this, activate));
  } else {
    activate();
  }
  return change.Append(Tweens::Fade(bubble.BubbleGroup, 1, kBubbleFade));
}

Task<> FullscreenDialog::HideBubbles(CancellationToken token) {
  if (!_activeBubble) co_return;
  _bubbleTween = Tweens::Fade(_activeBubble->BubbleGroup, 0, kBubbleFade);
  co_await _bubbleTween.Await(token, OnCancel::Complete);
  // Cleared only after the fade, so that until then `IsBubbleDone` can report it as unfinished and
  // a click can complete it.
  _activeBubble = nullptr;
}

// No active bubble counts as done, and the limit just under 1 allows for rounding.
bool FullscreenDialog::IsBubbleDone() const { return !_activeBubble || _activeBubble->BubbleGroup->Alpha() > 0.999F; }

void FullscreenDialog::OnCreated() {
  for (const TextBubble& bubble : _bubbles) bubble.BubbleGroup->SetAlpha(0);
}

Ref<SceneAnimator> FullscreenDialog::AnimatorFor(const PlayFrameAnimation& anim) const {
  const auto part = std::ranges::find(_animationParts, anim.AnimatorName, &FrameAnimationPart::Name);
  return part == _animationParts.end() ? nullptr : part->Animator;
}

void FullscreenDialog::Describe(Fields& fields) {
  fields("_guid", _guid);
  fields("_animationParts", _animationParts);
  fields("_bubbles", _bubbles);
}

}  // namespace lk
