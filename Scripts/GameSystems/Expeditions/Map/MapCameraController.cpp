/*
 * Keeps the expedition's camera inside the map while it is panned and zoomed. Pointer events and
 * ticks pass to a touch or a cursor controller, chosen once in OnAwake, which calls back into
 * ClampedMove, MoveByKeyboard and DoZoom. Input, moves and size changes take effect only while
 * IsActive holds, so the shared camera is left alone in its other states.
 */
#include "Scripts/GameSystems/Expeditions/Map/MapCameraController.h"

#include <algorithm>

#include "Engine/Input/Input.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Serialization/Codecs.h"
#include "Scripts/Cores/Cameras/CameraController.h"
#include "Scripts/Cores/Game/GameCore.h"
#include "Scripts/Cores/Game/GameCoreShortcuts.h"
#include "Scripts/Cores/Updatable/UpdateCore.h"
#include "Scripts/GameSystems/Expeditions/ExpeditionsCore.h"
#include "Scripts/GameSystems/Expeditions/Map/CameraMoveController.h"
#include "Scripts/GameSystems/Expeditions/Map/ExpeditionMapRoot.h"

namespace lk {

bool MapCameraController::IsActive() const {
  return _cameraCore && _cameraCore->CurrentState() == CameraState::Expedition;
}

void MapCameraController::OnAwake() {
  if (Input::IsPhone()) {
    _controller = std::make_shared<TouchMapController>(*this);
  } else {
    _controller = std::make_shared<CursorMapController>(*this);
  }
}

void MapCameraController::Enable() {
  _zoomScroll.Enable();
  // The camera must be found before the next two lines, which read its size and its position.
  _cameraCore = GameCoreShortcuts::Camera(Origin()->Origin()->Origin());
  UpdateBounds();
  ClampedMove(_cameraCore->Position());
  UpdateCore::Add(this);
}

void MapCameraController::Disable() {
  _zoomScroll.Disable();
  UpdateCore::Remove(this);
}

void MapCameraController::UpdateBounds() {
  const Rect area = _collider->Bounds();
  // The orthographic size is half the view's height. With a size of 4.5 the view is 16 by 9, so a
  // map of 40 by 20 leaves the centre an area of 24 by 11.
  const Vec2 view = Vec2{kWidthCoefficient, 1} * (2 * _cameraCore->OrthoSize());
  // Where the map is smaller than the view, the size is held at zero and the camera stays on the
  // map's centre along that axis.
  _cameraBounds = Rect::FromCenter(area.Center(), Max(area.Size() - view, {}));
}

void MapCameraController::ClampedMove(Vec2 newPosition) {
  if (IsActive()) _cameraCore->SetPosition(Min(Max(newPosition, _cameraBounds.min), _cameraBounds.max));
}

void MapCameraController::MoveByKeyboard(Vec2 direction, float delta) {
  ClampedMove(_cameraCore->Position() + direction * _keyboardVelocity * delta);
}

void MapCameraController::DoZoom(bool isZoomIn, float delta) {
  // A smaller size shows less of the map, so zooming in subtracts. A speed of 5 and a delta of
  // 0.02 change the size by 0.1.
  ChangeSize((isZoomIn ? -_zoomSpeed : _zoomSpeed) * delta);
}

void MapCameraController::ChangeSize(float change) {
  if (!IsActive()) return;
  _cameraCore->SetSize(std::min(std::max(_cameraCore->OrthoSize() + change, _zoomField.x), _zoomField.y));
  // Puts the camera's position through the clamp again after the size has changed.
  ClampedMove(_cameraCore->Position());
}

void MapCameraController::Tick(float delta) {
  if (IsActive()) _controller->Tick(delta);
}

void MapCameraController::OnBeginDrag(const PointerEvent& event) {
  if (IsActive()) _controller->OnBeginDrag(event);
}

void MapCameraController::OnDrag(const PointerEvent& event) {
  if (IsActive()) _controller->OnDrag(event);
}

void MapCameraController::OnEndDrag(const PointerEvent& event) {
  if (IsActive()) _controller->OnEndDrag(event);
}

void MapCameraController::Describe(Fields& fields) {
  fields("_zoomSpeed", _zoomSpeed);
  fields("_keyboardVelocity", _keyboardVelocity);
  fields("_zoomField", _zoomField);
  fields("_collider", _collider);
  fields("_zoomScroll", _zoomScroll);
}

}  // namespace lk
