/*
 * Shapes progress with one accelerating curve per family. "Out" is that curve turned about the
 * centre, and "in-out" joins a half-size copy of each; Linear passes through unchanged.
 */
#include "Engine/Tweens/Ease.h"

#include <cmath>
#include <numbers>

namespace lk {
namespace {

/// The "in" form of an ease's family; the other forms are reflections of it.
float Accelerate(Ease ease, float x, float overshoot) {
  using enum Ease;
  switch (ease) {
    case InSine:
    case OutSine:
    case InOutSine:
      return 1 - std::cos(x * std::numbers::pi_v<float> / 2);
    case InQuad:
    case OutQuad:
    case InOutQuad:
      return x * x;
    case InCubic:
    case OutCubic:
    case InOutCubic:
      return x * x * x;
    case InQuart:
    case OutQuart:
    case InOutQuart:
      return x * x * x * x;
    case InBack:
    case OutBack:
      // Still 0 at 0 and 1 at 1, but negative in between while x is below overshoot / (overshoot +
      // 1).
      return x * x * ((overshoot + 1) * x - overshoot);
    default:
      return x;
  }
}

}  // namespace

float ApplyEase(Ease ease, float progress, float overshoot) {
  if (progress <= 0) return 0;
  if (progress >= 1) return 1;
  const auto in = [&](float x) { return Accelerate(ease, x, overshoot); };
  using enum Ease;
  switch (ease) {
    case OutSine:
    case OutQuad:
    case OutCubic:
    case OutQuart:
    case OutBack:
      // OutQuad at 0.25 gives 1 - 0.75 * 0.75 = 0.4375.
      return 1 - in(1 - progress);
    case InOutSine:
    case InOutQuad:
    case InOutCubic:
    case InOutQuart:
      // The halves meet at 0.5; InOutQuad at 0.75 gives 1 - 0.25 / 2 = 0.875.
      return progress < 0.5f ? in(2 * progress) / 2 : 1 - in(2 - 2 * progress) / 2;
    default:
      return in(progress);
  }
}

}  // namespace lk
