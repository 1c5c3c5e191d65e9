#pragma once

#include <algorithm>

#include "Engine/Core/Color.h"
#include "Engine/Tweens/Curve.h"
#include "Scripts/Framework/Timers/EaseUtility.h"
#include "Scripts/Framework/Timers/LerpTimer.h"

// The kinds of `LerpTimer`. A value stays between the two ends unless its kind says otherwise.
namespace lk {

/// Its value is the progress, not clamped.
class Timer final : public LerpTimer<float> {
 public:
  explicit Timer(float duration = 0) : LerpTimer(0, 1, duration) {}

  float Value() const override { return Time(); }
};

/// Not clamped.
class FloatLerpTimer final : public LerpTimer<float> {
 public:
  using LerpTimer::LerpTimer;

  float Value() const override { return LerpUnclamped(Begin(), Target(), Time()); }
};

class Vector2LerpTimer final : public LerpTimer<Vec2> {
 public:
  using LerpTimer::LerpTimer;

  Vec2 Value() const override { return Lerp(Begin(), Target(), Time()); }
};

/// Keeps the alpha it began with.
class RGBColorLerpTimer : public LerpTimer<Color> {
 public:
  using LerpTimer::LerpTimer;

  Color Value() const override { return Lerp(Begin(), Target(), Time()).WithAlpha(Begin().a); }
};

class RGBAColorLerpTimer final : public RGBColorLerpTimer {
 public:
  using RGBColorLerpTimer::RGBColorLerpTimer;

  Color Value() const override { return Lerp(Begin(), Target(), Time()); }
};

/// Shapes its progress with an ease.
template <class T>
class EaseTimer final : public LerpTimer<T> {
 public:
  EaseTimer() = default;
  EaseTimer(T begin, T target, float duration, EaseFunc easeFunc)
      : LerpTimer<T>(begin, target, duration), _easeFunc(easeFunc) {}

  /// Eases only the way between the ends: past them most eases turn back, and a frame that overshoots the duration
  /// would leave the value short of its target.
  float EaseTime() const { return _easeFunc(std::clamp(this->Time(), 0.0F, 1.0F)); }
  T Value() const override { return Lerp(this->Begin(), this->Target(), EaseTime()); }
  T UnclampedValue() const { return LerpUnclamped(this->Begin(), this->Target(), _easeFunc(this->Time())); }

 private:
  EaseFunc _easeFunc = EaseUtility::Line;
};

using FloatEaseTimer = EaseTimer<float>;
using Vector2EaseTimer = EaseTimer<Vec2>;

/// Shapes its progress with an authored curve.
template <class T>
class CurveLerpTimer final : public LerpTimer<T> {
 public:
  CurveLerpTimer(T begin, T target, float duration, Curve curve)
      : LerpTimer<T>(begin, target, duration), _curve(std::move(curve)) {}

  float CurveTime() const { return _curve.Evaluate(this->Time()); }
  T Value() const override { return Lerp(this->Begin(), this->Target(), CurveTime()); }

 private:
  Curve _curve;
};

using FloatCurveLerpTimer = CurveLerpTimer<float>;
using CurveVector2LerpTimer = CurveLerpTimer<Vec2>;

}  // namespace lk
