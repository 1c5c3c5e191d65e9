/*
 * Moves a token in a straight line at constant speed, so that the time depends on the distance: 6
 * units at a velocity of 3 take 2 seconds.
 */
#include "Scripts/GameSystems/MiniGames/Match3/FlyChip.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/Serialization/Codecs.h"
#include "Engine/Tweens/Tweens.h"

namespace lk {

Tween FlyChip::FlyTo(const SceneObject& target, Callback<void()> onArrival) {
  const float seconds = Distance(Owner().Position(), target.Position()) / _velocity;
  return Tweens::Move(Owner(), target.Position(), seconds).SetEase(Ease::Linear).OnComplete(std::move(onArrival));
}

void FlyChip::Describe(Fields& fields) {
  fields("_velocity", _velocity);
  // FlyTo divides by it.
  fields.Require(_velocity > 0, "_velocity must be above 0");
}

}  // namespace lk
