#pragma once

#include <string>

#include "Scripts/Location/LocationObject.h"

namespace lk {

class SceneObject;
class SpriteButton;

/// Names a sprite button while the pointer is over it.
class LocationTooltip final : public LocationObject {
 public:
  void Describe(Fields& fields) override;

 private:
  void Enable() override;
  void Disable() override;
  void OnDisabled() override { OnExit(); }
  void OnEnter();
  void OnExit();

  Ref<SpriteButton> _button;
  std::string _tooltipText;
  Ref<SceneObject> _tooltipParent;
};

}  // namespace lk
