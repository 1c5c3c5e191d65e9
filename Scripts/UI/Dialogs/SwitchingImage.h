#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Scene/Component.h"
#include "Engine/Tweens/Tween.h"

namespace lk {

class Image;
class Sprite;

/// A picture that changes by a cross-fade between two images, one on top of the other.
class SwitchingImage final : public Component {
 public:
  /// Whether the new picture only covers the old one, or the old one fades out as well.
  enum class Logic { Overlay, Both };

  const Asset<Sprite>& Current() const;
  /// Both first complete a cross-fade that is under way.
  void Switch(const Asset<Sprite>& sprite);
  void ForcedSet(const Asset<Sprite>& sprite);

  void Describe(Fields& fields) override;

 private:
  void OnDestroyed() override { _sequence.Kill(); }

  void Show(const Asset<Sprite>& sprite);

  Ref<Image> _current;
  Ref<Image> _switch;
  Logic _logic = Logic::Overlay;
  float _switchTime = 0;
  float _hideDelay = 0;
  float _hideDuration = 0;
  Sequence _sequence;
};

}  // namespace lk
