#pragma once

#include "Engine/Scene/SceneObject.h"
#include "Engine/Serialization/Fields.h"

namespace lk {

/// Turns its object for as long as it is shown.
class LoaderSpinner final : public Component {
 public:
  void Describe(Fields& fields) override { fields("_rotationSpeed", _rotationSpeed); }

 private:
  void OnFrame(float delta) override {
    Owner().SetLocalRotation(std::fmod(Owner().LocalRotation() + _rotationSpeed * delta, 360.0F));
  }

  /// Degrees a second, counter-clockwise.
  float _rotationSpeed = 30;
};

}  // namespace lk
