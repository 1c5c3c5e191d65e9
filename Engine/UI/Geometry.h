#pragma once

#include <cstdint>

#include "Engine/Core/Affine.h"
#include "Engine/Core/Rect.h"
#include "Engine/Core/Vec2.h"

namespace lk {

class Reader;
struct Node;
template <class T>
struct Codec;

/// Every screen is laid out for this size, whatever the window's.
constexpr Vec2 kCanvasSize{1920, 1080};

enum class Axis : std::uint8_t { Horizontal, Vertical };

constexpr Axis Across(Axis axis) { return axis == Axis::Horizontal ? Axis::Vertical : Axis::Horizontal; }

constexpr float& Along(Vec2& vector, Axis axis) { return axis == Axis::Horizontal ? vector.x : vector.y; }

constexpr float Along(const Vec2& vector, Axis axis) { return axis == Axis::Horizontal ? vector.x : vector.y; }

/// Where a rectangle hangs in its parent, or where a layout gathers its children.
enum class Anchor : std::uint8_t {
  // clang-format off
  TopLeft, Top, TopRight,
  Left, Center, Right,
  BottomLeft, Bottom, BottomRight,
  Stretch, StretchTop, StretchBottom, StretchLeft, StretchRight,
  Auto,  ///< Centred along an axis that has a size, stretched along one that has none.
  // clang-format on
};

/// The corners of an anchor as fractions of the parent.
struct AnchorBox {
  Vec2 min;
  Vec2 max;

  Vec2 Middle() const { return (min + max) / 2; }
};

/// `Auto` counts as `Center` here.
AnchorBox BoxOf(Anchor anchor);

/// The upright box around a transformed rectangle.
Rect BoundsOf(const Rect& rect, const Affine& transform);

/// Distances inwards from the four edges. Authored as `16`, `[horizontal, vertical]` or
/// `[left, top, right, bottom]`.
struct Insets {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  Vec2 Total() const { return {left + right, top + bottom}; }
  Rect Inside(const Rect& rect) const { return {rect.min + Vec2{left, bottom}, rect.max - Vec2{right, top}}; }
  bool operator==(const Insets&) const = default;
};

template <>
struct Codec<Insets> {
  static void Read(Reader& reader, const Node& node, Insets& insets);
  static void Write(Node& node, Insets& insets);
};

}  // namespace lk
