#pragma once

#include <string>
#include <vector>

#include "Engine/Assets/Asset.h"
#include "Engine/Tweens/Tween.h"
#include "Scripts/InteractableScenes/View/SceneAnimator.h"

namespace lk {

class Image;
class Sprite;
class UIRect;

/// Pictures that fade in by their name, and out by their name followed by `kHidePrefix`. All start hidden.
class ComicsAnimator final : public SceneAnimator {
 public:
  static constexpr std::string_view kHideAll = "HideAll";
  static constexpr std::string_view kHidePrefix = "_hide";

  std::string CurrentAnimation() const override { return _currentAnimation; }
  bool IsEnd() const override { return !_showTween.IsActive(); }
  std::vector<std::string> Animations() const override;
  void Play(const std::string& animationName) override { Show(animationName, false); }
  void SetForcedAnimation(const std::string& animationName) override { Show(animationName, true); }
  void Describe(Fields& fields) override;

 private:
  void OnCreated() override;
  void AddImage(const Asset<Sprite>& frame);
  Ref<Image> FindImage(std::string_view name) const;
  void Show(std::string name, bool isForced);
  void HideAll();

  Vec2 _refSize{1920, 1080};
  /// Each of these that has no image of its name gets one, of `_refSize`, under `_contentParent`.
  std::vector<Asset<Sprite>> _frames;
  std::vector<Ref<Image>> _framesImages;
  Ref<UIRect> _contentParent;
  float _showDuration = 0.3F;
  Tween _showTween;
  std::string _currentAnimation;
};

}  // namespace lk
