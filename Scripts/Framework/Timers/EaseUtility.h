#pragma once

#include "Engine/Core/Vec2.h"

namespace lk {

enum class EaseVariant {
  Line,
  OutQuint,
  OutCubic,
  InOutBounce,
  InOutCubic,
  OutBounce,
  InCubic,
  InOutBack,
  OutElastic,
  InSine,
  InOutSine,
};

using EaseFunc = float (*)(float progress);

/// The eases of the timers. Unlike a tween's, they go on past 0 and 1.
namespace EaseUtility {

float Line(float x);
float EaseOutQuint(float x);
/// Despite its name, the curve of `EaseInOutSine`.
float EaseOutCubic(float x);
float EaseInOutBounce(float x);
float EaseInOutCubic(float x);
float EaseOutBounce(float x);
float EaseInCubic(float x);
float EaseInOutBack(float x);
float EaseOutElastic(float x);
float EaseInSine(float x);
float EaseInOutSine(float x);

/// Throws for a value outside the enumeration.
EaseFunc GetFunc(EaseVariant origin);

/// A point of the quadratic curve from `start` to `target` that is pulled towards `max`.
Vec2 Bezier(Vec2 start, Vec2 max, Vec2 target, float t);

}  // namespace EaseUtility
}  // namespace lk
