#pragma once

#include <string>
#include <vector>

#include "Engine/Animation/Animator.h"
#include "Engine/Scene/Component.h"
#include "Engine/Tasks/Task.h"
#include "Engine/Tweens/Tween.h"
#include "Scripts/Dialogs/PlayFrameAnimation.h"

namespace lk {

class CanvasGroup;
class Label;
class SceneAnimator;

struct TextBubble {
  void Describe(Fields& fields);

  std::string Id;
  Ref<CanvasGroup> BubbleGroup;
  Ref<Label> TextField;
};

/// The picture of an interactable scene: named animated parts, and speech bubbles of which one shows at a time.
/// Names that it does not know are passed over.
class FullscreenDialog final : public Component {
 public:
  struct FrameAnimationPart {
    void Describe(Fields& fields);

    std::string Name;
    Ref<SceneAnimator> Animator;
  };

  bool Equals(const FullscreenDialog& other) const {
    return this == &other || (!_guid.empty() && _guid == other._guid);
  }
  const std::vector<FrameAnimationPart>& AnimationParts() const { return _animationParts; }
  /// The ids of the bubbles.
  std::vector<std::string> Bubbles() const;
  const std::vector<TextBubble>& BubblesObj() const { return _bubbles; }

  /// The animator that a step names; none for a name that the view does not know.
  Ref<SceneAnimator> AnimatorFor(const PlayFrameAnimation& anim) const;
  void PlayAnimation(const std::vector<PlayFrameAnimation>& anims);
  void SetForcedAnimation(const std::vector<PlayFrameAnimation>& anims);
  Task<> PlayAnimationAsync(std::vector<PlayFrameAnimation> anims, CancellationToken token);

  Task<> PlayBubbleText(std::string id, std::string text, CancellationToken token);
  Task<> HideBubbles(CancellationToken token);
  bool IsBubbleDone() const;
  void BubbleAsDone() const { _bubbleTween.Complete(); }

  void Describe(Fields& fields) override;

 private:
  static constexpr float kBubbleFade = 0.3F;

  void OnCreated() override;
  Tween FadeToText(const TextBubble& bubble, const std::string& text);

  std::string _guid;
  std::vector<FrameAnimationPart> _animationParts;
  std::vector<TextBubble> _bubbles;
  const TextBubble* _activeBubble = nullptr;
  Tween _bubbleTween;
};

}  // namespace lk
