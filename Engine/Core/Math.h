#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

namespace lk {

inline constexpr float kPi = std::numbers::pi_v<float>;

constexpr float ToRadians(float degrees) { return degrees * (kPi / 180); }
constexpr float ToDegrees(float radians) { return radians * (180 / kPi); }

/// Not-a-number gives 0.
constexpr float Clamp01(float value) { return value > 0 ? (value < 1 ? value : 1) : 0; }

template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
  return LerpUnclamped(from, to, Clamp01(t));
}
/// Where `value` lies between the two, from 0 to 1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}
constexpr float MoveTowards(float from, float to, float step) {
  return from < to ? std::min(from + step, to) : std::max(from - step, to);
}

/// Drops the fraction. Like the three below, it gives 0 for not-a-number and the nearest limit for what does not fit.
constexpr int TruncateToInt(double value) {
  using Limits = std::numeric_limits<int>;
  return value != value ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}
/// Halves go to the even neighbour.
inline int RoundToInt(double value) { return TruncateToInt(std::nearbyint(value)); }
inline int FloorToInt(double value) { return TruncateToInt(std::floor(value)); }
inline int CeilToInt(double value) { return TruncateToInt(std::ceil(value)); }

/// Integer arithmetic that stops at the limits, for numbers that come from files.
constexpr int SaturatingAdd(int a, int b) { return TruncateToInt(static_cast<double>(a) + b); }
constexpr int SaturatingSubtract(int a, int b) { return TruncateToInt(static_cast<double>(a) - b); }
constexpr int SaturatingMultiply(int a, int b) { return TruncateToInt(static_cast<double>(a) * b); }

}  // namespace lk
