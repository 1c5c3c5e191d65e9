/*
 * Rolls at intervals for an idle animation, with a sum that rises until a roll succeeds.
 */
#include "Scripts/Location/RndIdleAnimation.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Random.h"
#include "Scripts/Cores/Updatable/UpdateCore.h"
#include "Scripts/Location/LocationRoot.h"

namespace lk {

void RndIdleAnimation::Enable() {
  _chance = std::clamp(_chance, 0, 100);
  _chanceSum += _chance;
  _timer = Timer(_delay);
  // Lets the first roll come without waiting a full _delay.
  _timer.SetAsDone();
  UpdateCore::Add(this);
}

void RndIdleAnimation::Disable() { UpdateCore::Remove(this); }

void RndIdleAnimation::Tick(float delta) {
  _timer.Update(delta);
  if (!_timer.IsDone()) return;
  // With a _chance of 30 the sum goes 30, 60, 90, 120, so a fourth roll in a row cannot fail.
  if (_chanceSum < Random::Global().Next(0, 100)) {
    _chanceSum += _chance;
  } else {
    _chanceSum = _chance;
    _animator->SetTrigger(_trigger);
  }
  _timer.Reset();
}

void RndIdleAnimation::Describe(Fields& fields) {
  fields("_animator", _animator);
  fields("_trigger", _trigger);
  fields("_chance", _chance);
  fields("_delay", _delay);
}

}  // namespace lk
