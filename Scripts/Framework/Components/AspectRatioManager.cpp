#include "Scripts/Framework/Components/AspectRatioManager.h"

#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Serialization/Fields.h"

namespace lk {

void AspectRatioManager::Describe(Fields& fields) {
  fields("_aspectRatio", _aspectRatio);
  fields.Require(_aspectRatio.x > 0 && _aspectRatio.y > 0, "_aspectRatio must be positive");
}

void AspectRatioManager::OnEnabled() {
  _camera = Owner().GetComponent<Camera>();
  Recalculate();
}

void AspectRatioManager::OnDisabled() { _camera->SetViewport({{0, 0}, {1, 1}}); }

void AspectRatioManager::OnFrame(float /*delta*/) {
  if (Screen::Size() != _screenSize) Recalculate();
}

void AspectRatioManager::Recalculate() {
  _screenSize = Screen::Size();
  const float ratio = (_screenSize.x / _screenSize.y) / (_aspectRatio.x / _aspectRatio.y);
  _camera->SetViewport(Rect::FromCenter({0.5F, 0.5F}, ratio >= 1 ? Vec2{1 / ratio, 1} : Vec2{1, ratio}));
}

}  // namespace lk
