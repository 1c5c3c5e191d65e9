#pragma once

#include "Engine/Core/Vec2.h"
#include "Engine/Tweens/Tween.h"
#include "Scripts/Framework/UI/PanelAnimator.h"

namespace lk {

class CanvasGroup;
class UIRect;

/// A panel animation that fades a group while its kind moves a rectangle.
class FadeAnimation : public PanelAnimator {
 public:
  float AnimationDuration() const final { return _duration; }

  void Describe(Fields& fields) override;

 protected:
  /// Plays `motion` while the group fades from one alpha to the other.
  Tween Play(const Tween& motion, float fromAlpha, float toAlpha);

  Ref<CanvasGroup> _rootGroup;
  Ref<UIRect> _moveRoot;
  float _duration = 0.2F;
  Tween _showSequence;
};

/// Slides in from another height.
class MoveAndFadeAnimation final : public FadeAnimation {
 public:
  void ShowPanel() override;
  Task<> HidePanel() override;

  void Describe(Fields& fields) override;

 private:
  void OnCreated() override;
  Tween Move(float from, float to);

  float _hidePos = 0;
  float _basePos = 0;
};

/// Grows from another scale, and takes no input until it stands still.
class ScaleAndFadeAnimation final : public FadeAnimation {
 public:
  void ShowPanel() override;
  Task<> HidePanel() override;

  void Describe(Fields& fields) override;

 private:
  Tween Scale(Vec2 from, Vec2 to);

  Vec2 _scaleStart{0.9F, 0.9F};
  bool _showPunch = false;
};

}  // namespace lk
