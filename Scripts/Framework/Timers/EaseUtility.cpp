/*
 * Maps timer progress to eased progress with plain functions that `GetFunc` selects by enumeration
 * value, and blends points along a curve. Nothing clamps the input, and some curves leave the
 * range 0 to 1 on purpose.
 */
#include "Scripts/Framework/Timers/EaseUtility.h"

#include <array>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "Engine/Core/Format.h"
#include "Scripts/Framework/Helpers/EngineExtentions.h"

namespace lk::EaseUtility {

using std::numbers::pi;

float Line(float x) { return x; }

// The whole-number exponent keeps `pow` defined past 1, where the base is negative: 1.5 gives
// 1.03125.
float EaseOutQuint(float x) { return 1 - std::pow(1 - x, 5.0F); }

float EaseOutCubic(float x) { return (std::cos(kPi * x) - 1) * -0.5F; }

float EaseInOutBounce(float x) {
  // The first half is the out-bounce turned around, the second the same curve shifted up. At 0.25
  // it takes 1 - 0.765625 and halves it to about 0.117.
  return (x < 0.5F ? 1 - EaseOutBounce(1 - 2 * x) : EaseOutBounce(2 * x - 1) + 1) * 0.5F;
}

float EaseInOutCubic(float x) { return x < 0.5F ? 4 * EaseInCubic(x) : 1 - EaseInCubic(2 - 2 * x) * 0.5F; }

float EaseOutBounce(float x) {
  // A parabola whose lowest point is `floor`, at `middle`. Neighbouring arcs meet at height 1, so
  // changing one constant alone makes the curve jump.
  const auto arc = [x](float middle, float floor) { return 7.5625F * (x - middle) * (x - middle) + floor; };
  if (x < 0.36363637F) return arc(0, 0);
  if (x < 0.72727275F) return arc(0.54545456F, 0.75F);
  if (x < 0.9090909090909091) return arc(0.8181818F, 0.9375F);
  return arc(0.95454544F, 0.984375F);
}

float EaseInCubic(float x) { return x * x * x; }

float EaseInOutBack(float x) {
  constexpr float kOvershoot = 2.5949094F;
  // Dips below 0 first, to about -0.1 at 0.25; both halves give 0.5 in the middle.
  if (x < 0.5F) return (2 * x) * (2 * x) * (7.189819F * x - kOvershoot) * 0.5F;
  const float fromEnd = 2 * x - 2;
  return (fromEnd * fromEnd * (3.5949094F * fromEnd + kOvershoot) + 2) * 0.5F;
}

float EaseOutElastic(float x) {
  if (Approximately(x, 0)) return 0;
  // The formula alone would end at about 1.0005, as the sine is still 0.5 there.
  if (Approximately(x, 1)) return 1;
  return static_cast<float>(std::pow(2.0, -10 * x) * std::sin((10.0 * x - 0.75) * (2 * pi / 3)) + 1);
}

float EaseInSine(float x) { return static_cast<float>(1 - std::cos(x * pi * 0.5)); }

float EaseInOutSine(float x) { return static_cast<float>(std::cos(x * pi) - 1) * -0.5F; }

EaseFunc GetFunc(EaseVariant origin) {
  // Must follow the order of `EaseVariant`, whose value is the index: `OutBounce` is 5 and picks
  // the sixth entry.
  static constexpr std::array kByVariant{Line,           EaseOutQuint,  EaseOutCubic, EaseInOutBounce,
                                         EaseInOutCubic, EaseOutBounce, EaseInCubic,  EaseInOutBack,
                                         EaseOutElastic, EaseInSine,    EaseInOutSine};
  const int index = static_cast<int>(origin);
  if (index < 0 || index >= std::ssize(kByVariant)) throw std::out_of_range(Format("{} = {}", "origin", index));
  return kByVariant[index];
}

Vec2 Bezier(Vec2 start, Vec2 max, Vec2 target, float t) {
  const float u = 1 - t;
  // Halfway, the weights are a quarter `start`, half `max` and a quarter `target`, so the curve
  // bends towards `max` without generally touching it.
  return (max * t + start * u) * u + (target * t + max * u) * t;
}

}  // namespace lk::EaseUtility
