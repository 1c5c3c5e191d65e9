#pragma once

#include "Engine/Core/Vec2.h"
#include "Engine/Physics/LayerMask.h"
#include "Engine/Scene/Component.h"

namespace lk {

/// The object of the front graphic or, failing that, world collider that catches the pointer at a point of the screen.
Ref<SceneObject> ObjectAt(Vec2 screenPoint);

/// Sends the pointer events that the interface lets through to the world's colliders, while it is
/// enabled. It belongs on the main camera.
class WorldRaycaster final : public Component {
 public:
  /// The enabled one, or null.
  static const WorldRaycaster* Active();

  LayerMask Mask() const { return _mask; }

  void Describe(Fields& fields) override;

 protected:
  void OnEnabled() override;

 private:
  LayerMask _mask = kAllLayers;
};

/// Optional on an outermost canvas. Colliders on the layers of its blocking mask stand in front of
/// that canvas for the pointer.
class UIRaycaster final : public Component {
 public:
  LayerMask BlockingMask() const { return _blockingMask; }
  void SetBlockingMask(LayerMask mask) { _blockingMask = mask; }

  void Describe(Fields& fields) override;

 private:
  LayerMask _blockingMask = kNoLayers;
};

}  // namespace lk
