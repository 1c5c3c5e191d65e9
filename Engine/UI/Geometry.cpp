/*
 * Turns anchors into corner fractions, finds the upright bounds of transformed rectangles, and
 * reads and writes insets.
 */
#include "Engine/UI/Geometry.h"

#include <array>

#include "Engine/Serialization/Fields.h"

namespace lk {

AnchorBox BoxOf(Anchor anchor) {
  // A point anchor has equal corners. Y grows upwards, so the top edge is at 1.
  const auto point = [](float x, float y) { return AnchorBox{{x, y}, {x, y}}; };
  switch (anchor) {
    case Anchor::TopLeft:
      return point(0, 1);
    case Anchor::Top:
      return point(0.5F, 1);
    case Anchor::TopRight:
      return point(1, 1);
    case Anchor::Left:
      return point(0, 0.5F);
    case Anchor::Right:
      return point(1, 0.5F);
    case Anchor::BottomLeft:
      return point(0, 0);
    case Anchor::Bottom:
      return point(0.5F, 0);
    case Anchor::BottomRight:
      return point(1, 0);
    case Anchor::Stretch:
      return {{0, 0}, {1, 1}};
    case Anchor::StretchTop:
      return {{0, 1}, {1, 1}};
    case Anchor::StretchBottom:
      return {{0, 0}, {1, 0}};
    case Anchor::StretchLeft:
      return {{0, 0}, {0, 1}};
    case Anchor::StretchRight:
      return {{1, 0}, {1, 1}};
    default:
      return point(0.5F, 0.5F);
  }
}

// The centre maps to the centre, and each side adds the absolute extent of its turned axis. A 4 by
// 2 rectangle after a quarter turn gives (0, 4) + (2, 0), which is 2 by 4.
Rect BoundsOf(const Rect& rect, const Affine& transform) {
  const auto absolute = [](Vec2 vector) { return Max(vector, -vector); };
  const Vec2 size = absolute(transform.right) * rect.Width() + absolute(transform.up) * rect.Height();
  return Rect::FromCenter(transform.Point(rect.Center()), size);
}

void Codec<Insets>::Read(Reader& reader, const Node& node, Insets& insets) {
  std::array<float, 4> edges{};
  // More than two items are read as four edges; anything shorter goes through `Vec2`, so `[8, 4]`
  // becomes 8, 4, 8, 4.
  if (node.items.size() > 2) {
    Codec<decltype(edges)>::Read(reader, node, edges);
  } else {
    Vec2 both;
    Codec<Vec2>::Read(reader, node, both);
    edges = {both.x, both.y, both.x, both.y};
  }
  insets = {edges[0], edges[1], edges[2], edges[3]};
}

void Codec<Insets>::Write(Node& node, Insets& insets) {
  // Writes all four edges, in the order `Read` expects, even if a shorter form was authored.
  std::array edges{insets.left, insets.top, insets.right, insets.bottom};
  Codec<decltype(edges)>::Write(node, edges);
}

}  // namespace lk
