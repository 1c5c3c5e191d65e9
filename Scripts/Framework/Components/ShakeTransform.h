#pragma once

#include <optional>

#include "Engine/Core/Vec2.h"
#include "Engine/Scene/Component.h"
#include "Engine/Tasks/Task.h"

namespace lk {

/// Jolts its object around the local position it was created at, and then puts it back there.
class ShakeTransform final : public Component {
 public:
  /// Replaces a running shake. What is left out comes from the template.
  void Begin(std::optional<float> intensity = {}, std::optional<float> duration = {});

  void Describe(Fields& fields) override;

 private:
  void OnCreated() override;
  Task<> Shake(float radius, float length, CancellationToken token);

  float _time = 0.2F;
  float _distance = 0.1F;
  float _delayBetweenShakes = 0;

  Vec2 _startPos;
  CancellationSource _routine{*this};
};

}  // namespace lk
