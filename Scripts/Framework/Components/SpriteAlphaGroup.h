#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Tweens/Tween.h"

namespace lk {

class SpriteRenderer;

/// A curtain sprite that fades in and out. A fade always starts from its own end, not from the current alpha.
class SpriteAlphaGroup final : public Component {
 public:
  /// Does nothing when that state was the last one asked for.
  void SetVisible(bool isVisible);
  /// Ends when no fade is running. Cancelling it leaves the fade alone.
  Task<> SetVisibleAsync(bool isVisible, CancellationToken cancellation = {});
  void SetForcedVisible(bool isVisible);
  void StopRoutine() { _routine.Kill(); }

  void Describe(Fields& fields) override;

 private:
  float _fadeDuration = 0;
  Ref<SpriteRenderer> _hideCurtain;

  Tween _routine;
  bool _isVisible = false;
};

}  // namespace lk
