#pragma once

#include <memory>

#include "Engine/Core/Rect.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Vec2.h"
#include "Engine/Input/InputAction.h"
#include "Engine/UI/PointerEvent.h"
#include "Scripts/Cores/Updatable/IUpdatable.h"
#include "Scripts/Framework/PartSystem/AMonoPart.h"

namespace lk {

class BoxCollider;
class CameraController;
class CameraMoveController;
class ExpeditionMapRoot;

/// Pans and zooms the camera within the map, for as long as the camera is in the expedition's preset.
class MapCameraController final : public AMonoPart<ExpeditionMapRoot>, public IUpdatable, public IDragHandler {
 public:
  /// The shape of the picture that the bounds assume.
  static constexpr float kWidthCoefficient = 16.0f / 9.0f;

  bool IsActive() const;
  Ref<CameraController> CameraCore() const { return _cameraCore; }

  void ClampedMove(Vec2 newPosition);
  void LookAt(Vec2 point) { ClampedMove(point); }
  void MoveByKeyboard(Vec2 direction, float delta);
  void DoZoom(bool isZoomIn, float delta);
  /// `step` is a share of the whole zoom range; a positive one zooms out.
  void DoZoomStep(float step) { ChangeSize((_zoomField.y - _zoomField.x) * step); }

  TickOrder GetTickOrder() const override { return TickOrder::Camera; }
  void Tick(float delta) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

  void Describe(Fields& fields) override;

 private:
  void OnAwake() override;
  void Enable() override;
  void Disable() override;
  void UpdateBounds();
  void ChangeSize(float change);

  float _zoomSpeed = 0;
  float _keyboardVelocity = 3;
  /// The smallest and the largest orthographic size.
  Vec2 _zoomField;
  Ref<BoxCollider> _collider;
  InputAction _zoomScroll;

  /// Where the camera's centre may go.
  Rect _cameraBounds;
  std::shared_ptr<CameraMoveController> _controller;
  Ref<CameraController> _cameraCore;
};

}  // namespace lk
