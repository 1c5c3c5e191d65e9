#pragma once

#include <functional>
#include <optional>
#include <type_traits>

#include "Engine/Core/Color.h"
#include "Engine/Core/Vec2.h"
#include "Engine/Tweens/TweenAnimator.h"

namespace lk {
class SceneObject;
}

/// Starts tweens. Each plays by itself, and reads its start value when its turn comes, not when it is made.
namespace lk::Tweens {

inline Sequence NewSequence() { return TweenAnimator::StartSequence(); }

/// Hands `set` the values from `from` to `to` for as long as `owner` lives.
template <class Type, class Set>
Tween Value(Ref<const Object> owner, Type from, std::type_identity_t<Type> to, float seconds, Set set) {
  return TweenAnimator::Start(owner, seconds, [=](float t) { set(t == 1 ? to : LerpUnclamped(from, to, t)); });
}

/// Takes a property to a value: `To(rect, &UIRect::AnchoredPosition, &UIRect::SetAnchoredPosition, {0, 40}, 0.3f)`.
/// The accessors may also be functions of the target.
template <class T, class Get, class Set, class Type = std::remove_cvref_t<std::invoke_result_t<Get, T&>>>
Tween To(Ref<T> target, Get get, Set set, std::type_identity_t<Type> to, float seconds) {
  return TweenAnimator::Start(target, seconds, [=, from = std::optional<Type>()](float t) mutable {
    if (!from) from = std::invoke(get, *target);
    std::invoke(set, *target, t == 1 ? to : LerpUnclamped(*from, to, t));
  });
}

/// Fades anything that has an alpha or a colour.
template <class T>
Tween Fade(Ref<T> target, float alpha, float seconds) {
  if constexpr (requires { target->SetAlpha(target->Alpha()); }) {
    return To(target, &T::Alpha, &T::SetAlpha, alpha, seconds);
  } else {
    const auto get = [](T& tinted) { return tinted.GetColor().a; };
    const auto set = [](T& tinted, float value) { tinted.SetColor(tinted.GetColor().WithAlpha(value)); };
    return To(target, get, set, alpha, seconds);
  }
}

template <class T>
Tween Tint(Ref<T> target, Color color, float seconds) {
  return To(target, &T::GetColor, &T::SetColor, color, seconds);
}

Tween Move(Ref<SceneObject> object, Vec2 worldPosition, float seconds);
Tween MoveLocal(Ref<SceneObject> object, Vec2 position, float seconds);
Tween MoveLocalBy(Ref<SceneObject> object, Vec2 offset, float seconds);
Tween Scale(Ref<SceneObject> object, Vec2 scale, float seconds);
/// Turns the shorter way round to a local rotation.
Tween Rotate(Ref<SceneObject> object, float degrees, float seconds);
/// Turns by any angle, whole turns included.
Tween RotateBy(Ref<SceneObject> object, float degrees, float seconds);

/// Knocks the scale out by `punch` and lets it swing back to where it was. `vibrato` is the number of swings a second;
/// `elasticity`, from 0 to 1, is how far they go to the other side.
Tween PunchScale(Ref<SceneObject> object, Vec2 punch, float seconds, int vibrato = 10, float elasticity = 1);

}  // namespace lk::Tweens
