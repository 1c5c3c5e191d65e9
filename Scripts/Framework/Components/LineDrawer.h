#pragma once

#include "Engine/Graphics/LineRenderer.h"
#include "Scripts/Framework/Pools/PoolableMono.h"

namespace lk {

/// A pooled straight line.
class LineDrawer final : public PoolableMono {
 public:
  void DrawLine(Vec2 start, Vec2 end, Color color) {
    _renderer->SetStartColor(color);
    _renderer->SetEndColor(color);
    _renderer->SetPointCount(2);
    _renderer->SetPoint(0, start);
    _renderer->SetPoint(1, end);
  }

  void Describe(Fields& fields) override { fields("_renderer", _renderer); }

 private:
  Ref<LineRenderer> _renderer;
};

}  // namespace lk
