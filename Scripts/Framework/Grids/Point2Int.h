#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "Engine/Core/Vec2.h"
#include "Engine/Serialization/Fields.h"

namespace lk {

/// The address of a grid cell, written `[x, y]` in data.
struct Point2Int {
  constexpr Point2Int() = default;
  constexpr Point2Int(int x, int y) : x(x), y(y) {}
  constexpr Point2Int(Vec2Int value) : x(value.x), y(value.y) {}

  constexpr operator Vec2Int() const { return {x, y}; }
  constexpr explicit operator Vec2() const { return ToVec2(*this); }

  std::string ToString() const;

  friend constexpr Point2Int operator+(Point2Int a, Point2Int b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Point2Int operator-(Point2Int a, Point2Int b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Point2Int operator-(Point2Int a) { return {-a.x, -a.y}; }
  bool operator==(const Point2Int&) const = default;

  int x = 0;
  int y = 0;
};

/// A cell address with a layer.
struct Point3Int {
  constexpr Point3Int() = default;
  constexpr Point3Int(int x, int y, int z = 0) : x(x), y(y), z(z) {}

  constexpr explicit operator Point2Int() const { return {x, y}; }

  std::string ToString() const;

  friend constexpr Point3Int operator+(Point3Int a, Point3Int b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend constexpr Point3Int operator-(Point3Int a, Point3Int b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }

  int x = 0;
  int y = 0;
  int z = 0;
};

template <>
struct Codec<Point2Int> {
  static void Read(Reader& reader, const Node& node, Point2Int& value);
  static void Write(Node& node, Point2Int& value);
};

}  // namespace lk

template <>
struct std::hash<lk::Point2Int> {
  size_t operator()(lk::Point2Int point) const noexcept {
    return std::uint64_t{static_cast<std::uint32_t>(point.x)} << 32U | static_cast<std::uint32_t>(point.y);
  }
};
