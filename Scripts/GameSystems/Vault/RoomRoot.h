#pragma once

#include "Engine/Tweens/Tween.h"
#include "Scripts/Framework/PartSystem/AMonoPart.h"

namespace lk {

class SceneObject;
class SpriteButton;
class SpriteRenderer;
class VaultRoot;

/// A built room. While it is enabled, the objects inside it belong to the vault's location.
class RoomRoot final : public AMonoPart<VaultRoot> {
 public:
  Ref<SceneObject> LookTarget() const { return _lookupPoint; }
  float CameraSize() const { return _cameraSize; }
  void SetVisibleForeground(bool visible);

  void Describe(Fields& fields) override;

 private:
  void Enable() override;
  void Disable() override;
  void OnClick();

  Ref<SpriteRenderer> _foreground;
  Ref<SpriteButton> _button;
  Ref<SceneObject> _lookupPoint;
  float _cameraSize = 4;
  float _fadeDuration = 0.3F;
  Tween _fadeTween;
};

}  // namespace lk
