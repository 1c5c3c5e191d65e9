/*
 * Supplies two-component arithmetic for geometry in floats and a plain pair of whole numbers for
 * sizes. The compound operators are built on the simple ones, and a Vec2Int goes through ToVec2
 * before any arithmetic.
 */
#pragma once

#include "Engine/Core/Math.h"

namespace lk {

/// A point, size or direction. Y grows upwards, in the world and in the interface alike.
struct Vec2 {
  float x = 0;
  float y = 0;

  float Length() const { return std::sqrt(x * x + y * y); }
  /// The zero vector stays zero.
  Vec2 Normalized() const {
    const float length = Length();
    // A NaN length fails this comparison too and gives the zero vector.
    return length > 0 ? Vec2{x / length, y / length} : Vec2{};
  }

  // Compares exactly, with no tolerance for rounding.
  bool operator==(const Vec2&) const = default;
};

constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
constexpr Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
// Divides each axis by its own divisor; a zero there gives infinity or NaN on that axis.
constexpr Vec2 operator/(Vec2 a, Vec2 b) { return {a.x / b.x, a.y / b.y}; }
constexpr Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
constexpr Vec2 operator*(Vec2 a, float factor) { return {a.x * factor, a.y * factor}; }
constexpr Vec2 operator*(float factor, Vec2 a) { return a * factor; }
constexpr Vec2 operator/(Vec2 a, float divisor) { return {a.x / divisor, a.y / divisor}; }
constexpr Vec2& operator+=(Vec2& a, Vec2 b) { return a = a + b; }
constexpr Vec2& operator-=(Vec2& a, Vec2 b) { return a = a - b; }
constexpr Vec2& operator*=(Vec2& a, float factor) { return a = a * factor; }

constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
// Positive when `b` points counter-clockwise from `a`, as Y grows upwards: (1, 0) and (0, 1) give
// 1.
constexpr float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
inline float Distance(Vec2 a, Vec2 b) { return (b - a).Length(); }
// Works per axis, so the result may be neither argument: (1, 5) and (3, 2) give (1, 2).
constexpr Vec2 Min(Vec2 a, Vec2 b) { return {std::min(a.x, b.x), std::min(a.y, b.y)}; }
constexpr Vec2 Max(Vec2 a, Vec2 b) { return {std::max(a.x, b.x), std::max(a.y, b.y)}; }

/// A size or position in whole cells or pixels.
struct Vec2Int {
  int x = 0;
  int y = 0;

  bool operator==(const Vec2Int&) const = default;
};

// Floats hold whole numbers exactly up to 16,777,216; larger ones may be rounded.
constexpr Vec2 ToVec2(Vec2Int value) { return {static_cast<float>(value.x), static_cast<float>(value.y)}; }

}  // namespace lk
