/*
 * Draws a line as a chain of stretched discs: Draw walks the points in pairs and AddSegment adds
 * three textured quads for each pair. Neighbouring segments overlap around the point they share,
 * which rounds the joint. Colours blend by point index and not by distance.
 */
#include "Engine/Graphics/LineRenderer.h"

#include "Engine/Graphics/DrawList.h"
#include "Engine/Graphics/Shapes.h"
#include "Engine/Serialization/Fields.h"

namespace lk {
namespace {

struct LineEnd {
  Vec2 Point;
  Pixel Tint;
};

/// A disc cut in two with its middle drawn out: the round ends make the joints, and its rim smooths the edges.
void AddSegment(DrawList& list, LineEnd from, LineEnd to, float width) {
  // From (0, 0) to (10, 0) with width 2, the bands cover x from -1 to 0, 0 to 10 and 10 to 11, and
  // y from -1 to 1.
  const Vec2 along = (to.Point - from.Point).Normalized() * (width / 2);
  const Vec2 across{-along.y, along.x};
  const int level = list.LevelFor(Shapes::Disc(), {width, width});
  const auto addBand = [&](LineEnd start, float startU, LineEnd end, float endU) {
    const Affine& toScreen = list.LocalToScreen();
    list.AddQuad(Shapes::Disc().GetTexture(), level,
                 {Vertex{toScreen.Point(start.Point + across), {startU, 0}, start.Tint},
                  Vertex{toScreen.Point(end.Point + across), {endU, 0}, end.Tint},
                  Vertex{toScreen.Point(end.Point - across), {endU, 1}, end.Tint},
                  Vertex{toScreen.Point(start.Point - across), {startU, 1}, start.Tint}});
  };
  addBand({from.Point - along, from.Tint}, 0, from, 0.5f);
  // With u at 0.5 on both ends, this stretches the disc's middle column over the whole length.
  addBand(from, 0.5f, to, 0.5f);
  addBand(to, 0.5f, {to.Point + along, to.Tint}, 1);
}

}  // namespace

void LineRenderer::SetPointCount(int count) { _points.resize(std::max(count, 0)); }

void LineRenderer::Describe(Fields& fields) {
  Drawable::Describe(fields);
  fields("Points", _points);
  fields("StartColor", _startColor);
  fields("EndColor", _endColor);
  fields("Width", _width);
  fields("WorldSpace", _isInWorldSpace);
}

void LineRenderer::Draw(DrawList& list) {
  // Replaces the owner's transform, which DrawAll has set, with the identity.
  if (_isInWorldSpace) list.SetTransform({});
  const auto endAt = [this](int index) {
    // Called only when there are two points or more, so the divisor is at least 1.
    const float share = static_cast<float>(index) / static_cast<float>(PointCount() - 1);
    return LineEnd{_points[index], Pixel::From(Lerp(_startColor, _endColor, share))};
  };
  for (int i = 1; i < PointCount(); ++i) AddSegment(list, endAt(i - 1), endAt(i), _width / Shapes::kDiscDiameter);
}

}  // namespace lk
