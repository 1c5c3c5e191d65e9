#pragma once

#include "Engine/Tweens/Tween.h"
#include "Scripts/Framework/PartSystem/AMonoPart.h"

namespace lk {

class LocationRoot;

/// Bobs down and up while its location is enabled, and comes to rest where it began.
class BounceObject final : public AMonoPart<LocationRoot> {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnAwake() override { _basePos = Owner().Position().y; }
  void Enable() override;
  void Disable() override;
  void OnDestroyed() override { _bounceSequence.Kill(); }

  float _offset = 0;
  /// Seconds for half a bounce.
  float _duration = 1;
  float _basePos = 0;
  Sequence _bounceSequence;
};

}  // namespace lk
