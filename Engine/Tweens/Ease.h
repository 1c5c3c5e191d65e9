#pragma once

namespace lk {

/// How a tween's progress is shaped. "In" starts slowly, "out" ends slowly, "back" passes its end and returns.
enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InBack,
  OutBack,
};

/// Takes the back eases a tenth of the way past their end.
inline constexpr float kDefaultOvershoot = 1.70158f;

/// The eased form of a progress from 0 to 1. Both ends are exact.
float ApplyEase(Ease ease, float progress, float overshoot = kDefaultOvershoot);

}  // namespace lk
