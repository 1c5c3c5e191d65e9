/*
 * Moves and sizes the camera, either at once or eased over time. SetState swaps between stored
 * views, while a target registers the controller with UpdateCore, so that Tick carries the eases
 * forward. SetSizeSmoothed starts those eases, and Framed holds the position they end at inside an
 * optional frame.
 */
#include "Scripts/Cores/Cameras/CameraController.h"

#include <algorithm>

#include "Engine/Graphics/Camera.h"
#include "Engine/Serialization/Fields.h"
#include "Engine/UI/Raycasters.h"
#include "Scripts/Cores/Updatable/UpdateCore.h"
#include "Scripts/Framework/Components/ShakeTransform.h"

namespace lk {

float CameraController::OrthoSize() const { return _camera->OrthographicSize(); }

void CameraController::SetSize(float size) {
  // A running zoom would overwrite this size at the next Tick, so it is dropped first.
  _smoothingZoom.reset();
  _camera->SetOrthographicSize(size);
}

void CameraController::SetState(CameraState state) {
  const auto preset = std::ranges::find(_states, state, &State::StateName);
  if (preset == _states.end() || &*preset == _state) return;
  // The view being left is stored under the old _currentState, so this comes before the
  // assignments below. On the first change _state is null and nothing is stored.
  if (_state) *_state = {_currentState, Position(), OrthoSize()};
  _currentState = state;
  _state = &*preset;
  Show(*_state);
}

void CameraController::SetCameraTarget(Ref<SceneObject> target) {
  _cameraTarget = target;
  _frame.reset();
  target ? UpdateCore::Add(this) : UpdateCore::Remove(this);
}

void CameraController::SetSizeSmoothed(float size) {
  const EaseFunc ease = EaseUtility::GetFunc(_zoomEasing);
  _smoothingZoom.emplace(OrthoSize(), size, _changeTargetDuration, ease);
  if (_cameraTarget) {
    _smoothingPosition.emplace(Position(), Framed(_cameraTarget->Position(), size), _changeTargetDuration, ease);
  }
}

void CameraController::SetVaultTarget(Ref<SceneObject> point, float size, std::optional<Rect> frame) {
  // SetCameraTarget clears _frame, so the frame is set after it, and before SetSizeSmoothed, which
  // reads it through Framed.
  SetCameraTarget(point);
  _frame = frame;
  SetSizeSmoothed(size);
}

void CameraController::ResetLookTarget() {
  if (!_state) return;
  SetCameraTarget({});
  Show(*_state);
}

void CameraController::Shake(float intensity, float duration) { _shaker->Begin(intensity, duration); }

void CameraController::Tick(float delta) {
  if (_smoothingZoom && !_smoothingZoom->IsDone()) {
    _smoothingZoom->Update(delta);
    // SetSize would drop the very zoom that is running here.
    _camera->SetOrthographicSize(_smoothingZoom->Value());
  }
  if (_cameraTarget && _smoothingPosition && !_smoothingPosition->IsDone()) {
    _smoothingPosition->Update(delta);
    SetPosition(_smoothingPosition->Value());
  }
}

void CameraController::SetRaycasterVotes(int votes) {
  _enabledCount = votes;
  _raycaster->SetComponentEnabled(IsRaycasterActive());
}

Vec2 CameraController::Framed(Vec2 centre, float size) const {
  if (!_frame) return centre;
  const Vec2 half{size * Camera::kAspect, size};
  // A view larger than the frame keeps to the frame's middle.
  const auto keep = [](float value, float low, float high) {
    // With size 5 and a frame from 0 to 20 in y, the bounds are 5 and 15, so 18 becomes 15. A
    // frame from 0 to 8 gives 5 and 3, which std::clamp does not allow, and the result is 4.
    return low <= high ? std::clamp(value, low, high) : (low + high) / 2;
  };
  return {keep(centre.x, _frame->min.x + half.x, _frame->max.x - half.x),
          keep(centre.y, _frame->min.y + half.y, _frame->max.y - half.y)};
}

void CameraController::Show(const State& state) {
  SetSize(state.Size);
  SetPosition(state.Position);
}

void CameraController::Describe(Fields& fields) {
  fields("_camera", _camera);
  fields("_raycaster", _raycaster);
  fields("_shaker", _shaker);
  fields("_states", _states);
  fields("_changeTargetDuration", _changeTargetDuration);
  fields("_zoomEasing", _zoomEasing);
}

void CameraController::State::Describe(Fields& fields) {
  fields("_stateName", StateName);
  fields("_position", Position);
  fields("_size", Size);
}

}  // namespace lk
