/*
 * Turns mouse, keyboard and touch input into pans and zooms of the map's camera. Both variants
 * note a grabbed world point when a drag begins and hand later pointer positions to the shared
 * DragTo, while Tick reads the input that comes without drag events. Neither knows the map's
 * limits: each move goes through MapCameraController, which clamps it.
 */
#include "Scripts/GameSystems/Expeditions/Map/CameraMoveController.h"

#include <cmath>

#include "Engine/Graphics/Camera.h"
#include "Engine/Input/Input.h"
#include "Engine/UI/PointerEvent.h"
#include "Scripts/Cores/Cameras/CameraController.h"
#include "Scripts/GameSystems/Expeditions/Map/MapCameraController.h"

namespace lk {
namespace {

struct PanKeys {
  Key letter;
  Key arrow;
  Vec2 direction;
};

constexpr PanKeys kPanKeys[] = {{Key::W, Key::Up, {0, 1}},
                                {Key::A, Key::Left, {-1, 0}},
                                {Key::D, Key::Right, {1, 0}},
                                {Key::S, Key::Down, {0, -1}}};

/// In pixels a frame.
constexpr float kSmallestPinch = 0.1f;

Vec2 FirstTouchInWorld() {
  const auto touches = Input::Touches();
  return Camera::MainView().ScreenToWorld(touches.empty() ? Vec2() : touches.front().position);
}

}  // namespace

// The camera's position is taken out of `worldPoint`, so both must belong to the same moment. With
// the camera at x 5, the grab at 3 and the pointer now at 4, the target is 3 - (4 - 5) = 4.
void CameraMoveController::DragTo(Vec2 worldPoint) {
  _controller->ClampedMove(_originPos - (worldPoint - _controller->CameraCore()->Position()));
}

void CursorMapController::OnBeginDrag(const PointerEvent& event) { _originPos = event.worldPosition; }

void CursorMapController::OnDrag(const PointerEvent& event) {
  if (event.hit) DragTo(event.worldPosition);
}

void CursorMapController::Tick(float delta) {
  for (const PanKeys& keys : kPanKeys) {
    if (Input::IsHeld(keys.letter) || Input::IsHeld(keys.arrow)) _controller->MoveByKeyboard(keys.direction, delta);
  }
  if (const float scroll = Input::WheelDelta().y; scroll != 0) _controller->DoZoom(scroll > 0, delta);
}

void TouchMapController::OnBeginDrag(const PointerEvent& /*event*/) {
  if (_state != InputState::Idle) return;
  // A second finger means a pinch, which the first one's movement must not turn into a pan.
  if (Input::Touches().size() > 1) return;
  _originPos = FirstTouchInWorld();
  _controller->ClampedMove(_originPos);
  _state = InputState::Move;
}

void TouchMapController::OnDrag(const PointerEvent& /*event*/) {
  if (Input::Touches().size() == 1) DragMove();
}

void TouchMapController::DragMove() {
  // Outside Move the grab point is taken anew at every call, so DragTo sees no difference and the
  // finger left over from a pinch does not pan.
  if (_state != InputState::Move) _originPos = FirstTouchInWorld();
  DragTo(FirstTouchInWorld());
}

void TouchMapController::Tick(float delta) {
  // A pinch too small to count as a drag has no drag's end to finish it.
  if (Input::Touches().empty()) _state = InputState::Idle;
  if (_state == InputState::Idle && Input::Touches().size() > 1) PinchZoom(delta);
}

void TouchMapController::PinchZoom(float delta) {
  const Touch& first = Input::Touches()[0];
  const Touch& second = Input::Touches()[1];
  // Taking off each delta gives the fingers' last positions: touches at 100 and 300 that moved by
  // -5 and 5 were 190 apart and are now 200, so diff is -10 and the map zooms in.
  const float previous = Distance(first.position - first.delta, second.position - second.delta);
  const float diff = previous - Distance(first.position, second.position);
  if (std::abs(diff) < kSmallestPinch) return;
  _state = InputState::Zoom;
  _controller->DoZoom(diff < 0, delta);
}

}  // namespace lk
