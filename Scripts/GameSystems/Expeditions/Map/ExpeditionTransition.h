#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Scene/Component.h"
#include "Engine/Serialization/Codecs.h"

namespace lk {

/// A line between two points, which helps to lay a map out. In play the map's picture shows the paths.
class ExpeditionTransition final : public Component {
 public:
  void Describe(Fields& fields) override { fields("_transitionImg", _transitionImg); }

 private:
  void OnCreated() override { _transitionImg->SetComponentEnabled(false); }

  Ref<SpriteRenderer> _transitionImg;
};

}  // namespace lk
