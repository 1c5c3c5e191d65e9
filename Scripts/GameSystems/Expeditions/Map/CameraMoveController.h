#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Core/Vec2.h"

namespace lk {

class MapCameraController;
struct PointerEvent;

/// Turns one kind of device into moves of the map's camera. It belongs to the controller that it drives.
class CameraMoveController {
 public:
  explicit CameraMoveController(MapCameraController& controller) : _controller(controller) {}
  virtual ~CameraMoveController() = default;

  virtual void OnBeginDrag(const PointerEvent& event) = 0;
  virtual void OnDrag(const PointerEvent& event) = 0;
  virtual void OnEndDrag(const PointerEvent& /*event*/) {}
  virtual void Tick(float delta) = 0;

 protected:
  /// Moves the camera so that the point that was grabbed comes to lie where `worldPoint` lies now.
  void DragTo(Vec2 worldPoint);

  Ref<MapCameraController> _controller;
  /// The point of the world that was grabbed.
  Vec2 _originPos;
};

/// Mouse drag, wheel, arrows and WASD.
class CursorMapController final : public CameraMoveController {
 public:
  using CameraMoveController::CameraMoveController;

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void Tick(float delta) override;
};

/// One finger pans and two zoom.
class TouchMapController final : public CameraMoveController {
 public:
  using CameraMoveController::CameraMoveController;

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& /*event*/) override { _state = InputState::Idle; }
  void Tick(float delta) override;

 private:
  enum class InputState { Waiting, Idle, Zoom, Move };

  void DragMove();
  void PinchZoom(float delta);

  InputState _state = InputState::Idle;
};

}  // namespace lk
