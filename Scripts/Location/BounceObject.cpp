/*
 * Bobs an object up and down until told to stop, which it does at the end of a loop.
 */
#include "Scripts/Location/BounceObject.h"

#include "Engine/Tweens/Ease.h"
#include "Engine/Tweens/Tweens.h"
#include "Scripts/Location/LocationRoot.h"

namespace lk {

void BounceObject::Enable() {
  _bounceSequence.Kill();
  // The moves are relative, so a restart midway must first return to the base height.
  Owner().SetPosition({Owner().Position().x, _basePos});
  _bounceSequence = Tweens::NewSequence();
  // The two moves cancel out, so the object does not drift from loop to loop.
  for (const float rise : {-_offset, _offset}) {
    _bounceSequence.Append(Tweens::MoveLocalBy(Owner(), {0, rise}, _duration).SetEase(Ease::InOutSine));
  }
  _bounceSequence.SetLoops(Tween::kForever);
}

void BounceObject::Disable() {
  // Killed at a loop's end, when the object is back at its base height.
  _bounceSequence.OnLoopEnd([bounce = _bounceSequence] { bounce.Kill(); });
}

void BounceObject::Describe(Fields& fields) {
  fields("_offset", _offset);
  fields("_duration", _duration);
}

}  // namespace lk
