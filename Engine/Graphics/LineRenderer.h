#pragma once

#include <vector>

#include "Engine/Core/Color.h"
#include "Engine/Core/Vec2.h"
#include "Engine/Graphics/Drawable.h"

namespace lk {

/// A smooth line with round joints through a list of points, its colour blending from one end to the other. The
/// points are world positions unless the template says `WorldSpace: false`.
class LineRenderer final : public Drawable {
 public:
  int PointCount() const { return static_cast<int>(_points.size()); }
  /// New points lie at the origin.
  void SetPointCount(int count);
  /// Both throw for an index that the line does not have.
  Vec2 Point(int index) const { return _points.at(index); }
  void SetPoint(int index, Vec2 point) { _points.at(index) = point; }

  Color StartColor() const { return _startColor; }
  void SetStartColor(Color color) { _startColor = color; }
  Color EndColor() const { return _endColor; }
  void SetEndColor(Color color) { _endColor = color; }

  void Describe(Fields& fields) override;

 private:
  void Draw(DrawList& list) override;

  std::vector<Vec2> _points;
  Color _startColor;
  Color _endColor;
  float _width = 0.1f;
  bool _isInWorldSpace = true;
};

}  // namespace lk
