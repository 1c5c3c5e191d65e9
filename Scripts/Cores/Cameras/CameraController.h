#pragma once

#include <optional>
#include <vector>

#include "Engine/Core/Rect.h"
#include "Engine/Scene/SceneObject.h"
#include "Scripts/Cores/Updatable/IUpdatable.h"
#include "Scripts/Framework/PartSystem/AMonoPart.h"
#include "Scripts/Framework/Timers/Timers.h"

namespace lk {

class Camera;
class MainCore;
class ShakeTransform;
class WorldRaycaster;

enum class CameraState { Locations, Match3, Expedition, JourneyBattle, MagicBattle, Academy };

/// Owns the game's one camera. Each mode of play has a view that is kept while another mode is shown.
class CameraController final : public AMonoPart<MainCore>, public IUpdatable {
 public:
  Ref<Camera> GetCamera() const { return _camera; }
  float OrthoSize() const;
  /// Also stops a zoom.
  void SetSize(float size);
  Vec2 Position() const { return Owner().Position(); }
  void SetPosition(Vec2 position) { Owner().SetPosition(position); }

  CameraState CurrentState() const { return _currentState; }
  /// A state without a preset is ignored.
  void SetState(CameraState state);

  /// The eases below run only while there is a target.
  void SetCameraTarget(Ref<SceneObject> target);
  /// Eases the size, and the position onto where the target is now.
  void SetSizeSmoothed(float size);
  /// With a frame, the view it eases to is the one nearest the point that stays inside the frame.
  void SetVaultTarget(Ref<SceneObject> point, float size, std::optional<Rect> frame = std::nullopt);
  /// Drops the target and returns at once to the current state's view.
  void ResetLookTarget();

  /// One vote for or against pointer events in the world. Every vote against is matched by one for.
  void SetRaycasterActive(bool value) { SetRaycasterVotes(_enabledCount + (value ? 1 : -1)); }
  /// Leaves the caller's vote against as the only one.
  void TakeOverRaycaster() { SetRaycasterVotes(0); }
  bool IsRaycasterActive() const { return _enabledCount > 0; }

  void Shake(float intensity, float duration);

  TickOrder GetTickOrder() const override { return TickOrder::Camera; }
  void Tick(float delta) override;
  void Describe(Fields& fields) override;

 private:
  struct State {
    void Describe(Fields& fields);

    CameraState StateName = CameraState::Locations;
    Vec2 Position;
    float Size = 0;
  };

  void SetRaycasterVotes(int votes);
  Vec2 Framed(Vec2 centre, float size) const;
  void Show(const State& state);

  Ref<Camera> _camera;
  Ref<WorldRaycaster> _raycaster;
  Ref<ShakeTransform> _shaker;
  std::vector<State> _states;
  float _changeTargetDuration = 0;
  EaseVariant _zoomEasing{};

  int _enabledCount = 1;
  Ref<SceneObject> _cameraTarget;
  std::optional<Rect> _frame;
  State* _state = nullptr;
  CameraState _currentState = CameraState::Locations;
  std::optional<FloatEaseTimer> _smoothingZoom;
  std::optional<Vector2EaseTimer> _smoothingPosition;
};

}  // namespace lk
