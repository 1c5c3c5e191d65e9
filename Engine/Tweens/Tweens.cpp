/*
 * Builds tweens on a scene object's position, scale and rotation out of its getters and setters.
 * Absolute moves and scales go through `To`; turns and relative changes go through `Displace`,
 * which adds an offset to the start value at every step.
 */
#include "Engine/Tweens/Tweens.h"

#include <cmath>

#include "Engine/Scene/SceneObject.h"

namespace lk::Tweens {
namespace {

/// Sets a property to its start value plus `offset(start, progress)`.
template <class Type, class Offset>
Tween Displace(Ref<SceneObject> object, Type (SceneObject::*get)() const, void (SceneObject::*set)(Type), float seconds,
               Offset offset) {
  // The first call reads the start and the lambda keeps it, so steps never add up. Whatever else
  // writes the property meanwhile is overwritten by the next step.
  return TweenAnimator::Start(object, seconds, [=, start = std::optional<Type>()](float t) mutable {
    if (!start) start = std::invoke(get, *object);
    std::invoke(set, *object, *start + offset(*start, t));
  });
}

/// Swings from rest to 1, then to ever lower peaks on alternate sides, and ends at rest.
float Punch(float progress, int swings, float elasticity) {
  // With 4 swings and full elasticity the peaks are 0, 1, -2/3, 1/3 and 0. `swings` must be at
  // least 2, or the division is by zero.
  const auto peak = [=](int index) {
    if (index == 0) return 0.0f;
    const float height = 1 - static_cast<float>(index - 1) / static_cast<float>(swings - 1);
    return index % 2 == 1 ? height : -height * elasticity;
  };
  if (progress >= 1) return 0;
  const float position = progress * static_cast<float>(swings);
  const int swing = FloorToInt(position);
  return Lerp(peak(swing), peak(swing + 1), ApplyEase(Ease::OutQuad, position - static_cast<float>(swing)));
}

}  // namespace

Tween Move(Ref<SceneObject> object, Vec2 worldPosition, float seconds) {
  return To(object, &SceneObject::Position, &SceneObject::SetPosition, worldPosition, seconds);
}

Tween MoveLocal(Ref<SceneObject> object, Vec2 position, float seconds) {
  return To(object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, position, seconds);
}

Tween MoveLocalBy(Ref<SceneObject> object, Vec2 offset, float seconds) {
  return Displace(object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, seconds,
                  [=](Vec2 /*start*/, float t) { return offset * t; });
}

Tween Scale(Ref<SceneObject> object, Vec2 scale, float seconds) {
  return To(object, &SceneObject::LocalScale, &SceneObject::SetLocalScale, scale, seconds);
}

Tween Rotate(Ref<SceneObject> object, float degrees, float seconds) {
  // From 350 to 10 degrees the remainder of -340 is 20, so it turns on through 370. The last step
  // adds -340 instead and so lands on 10 itself.
  return Displace(
      object, &SceneObject::LocalRotation, &SceneObject::SetLocalRotation, seconds,
      [=](float start, float t) { return t == 1 ? degrees - start : std::remainder(degrees - start, 360.0f) * t; });
}

Tween RotateBy(Ref<SceneObject> object, float degrees, float seconds) {
  return Displace(object, &SceneObject::LocalRotation, &SceneObject::SetLocalRotation, seconds,
                  [=](float /*start*/, float t) { return degrees * t; });
}

Tween PunchScale(Ref<SceneObject> object, Vec2 punch, float seconds, int vibrato, float elasticity) {
  const int swings = std::clamp(RoundToInt(static_cast<float>(vibrato) * seconds), 2, 1000);
  // `Punch` eases each swing by itself; the default ease on top would make the swings uneven in
  // time.
  return Displace(object, &SceneObject::LocalScale, &SceneObject::SetLocalScale, seconds,
                  [=](Vec2 /*start*/, float t) { return punch * Punch(t, swings, Clamp01(elasticity)); })
      .SetEase(Ease::Linear);
}

}  // namespace lk::Tweens
