#pragma once

#include "Engine/Core/Vec2.h"
#include "Engine/Scene/Component.h"

namespace lk {

class CreatureView;

/// Keeps what a creature shows over its head, its sign or its speech bubble, on the screen and clear of the HUD's
/// controls, moving it as little as that takes. Each frame starts again from the place the template gives it, so it
/// comes back there as soon as there is room. A plain component beside the overlay, so it works only while that shows.
class KeepInSight final : public Component {
 public:
  void Describe(Fields& /*fields*/) override {}

 private:
  void OnCreated() override;
  void OnLateFrame(float delta) override;

  Vec2 _home;
  Ref<CreatureView> _view;
};

}  // namespace lk
