#pragma once

#include <string>
#include <vector>

#include "Engine/Assets/Asset.h"
#include "Scripts/InteractableScenes/View/SceneAnimator.h"

namespace lk {

class AnimationClip;
class Animator;
class RigPlayer;

/// A puppet moved by a state machine; an animation's name is that of a state.
class PuppetAnimator final : public SceneAnimator {
 public:
  std::string CurrentAnimation() const override { return _currentAnimation; }
  bool IsEnd() const override;
  std::vector<std::string> Animations() const override;
  /// The animation that is playing is not started again.
  void Play(const std::string& animationName) override;
  void Describe(Fields& fields) override;

 private:
  Ref<Animator> _animator;
  int _layer = 0;
  std::string _currentAnimation;
  size_t _hash = 0;
};

/// A puppet that plays clips by their keys.
class PuppetPlayer final : public SceneAnimator {
 public:
  struct PuppetAnimation {
    void Describe(Fields& fields);

    std::string Key;
    bool IsLoop = false;
    float PlaySpeed = 1;
    Asset<AnimationClip> Clip;
  };

  std::string CurrentAnimation() const override { return _currentAnimation; }
  /// Never true during a loop, so a step must not wait for one.
  bool IsEnd() const override;
  std::vector<std::string> Animations() const override;
  void Play(const std::string& animName) override;
  void Describe(Fields& fields) override;

 private:
  static constexpr int kPriority = 3;

  void OnFirstFrame() override;

  std::string _startAnim;
  int _layer = 0;
  Ref<RigPlayer> _controller;
  std::vector<PuppetAnimation> _animations;
  std::string _currentAnimation;
};

}  // namespace lk
