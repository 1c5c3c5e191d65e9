#pragma once

#include "Engine/Core/Vec2.h"
#include "Engine/Scene/Component.h"

namespace lk {

class Camera;

/// While it is live, keeps the viewport of the camera beside it at one shape, centred between bars.
class AspectRatioManager final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnFrame(float delta) override;
  void Recalculate();

  Vec2 _aspectRatio{16, 9};

  Vec2 _screenSize;
  Ref<Camera> _camera;
};

}  // namespace lk
