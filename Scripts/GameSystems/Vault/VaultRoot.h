#pragma once

#include "Scripts/Framework/PartSystem/IMonoOrigin.h"
#include "Scripts/Location/LocationObject.h"

namespace lk {

class BuildingSettings;
class GameCore;
class SceneObject;
class SpriteRenderer;
class VaultBuildingSlot;
class VaultInputManager;

/// The vault in its location, and the origin of its slots, its rooms and its input manager. It places the rooms of the
/// game's buildings each time it is enabled.
class VaultRoot final : public LocationObject, public IMonoOrigin<VaultRoot> {
 public:
  /// Empty in any other location.
  static Ref<VaultRoot> OfActiveLocation(const GameCore& core);

  Ref<VaultInputManager> InputManager() const;

  void Build(VaultBuildingSlot& slot, const Asset<BuildingSettings>& settings);
  /// Turns the camera on the whole vault.
  void SetCameraValue() const;
  /// What a closer look may show: the backdrop's picture, or without one what the camera shows of the whole vault.
  /// The scene ends there.
  Rect CameraFrame() const;

  void Describe(Fields& fields) override;

 private:
  void OnAwake() override { CreateHolder(); }
  void Enable() override;
  void Disable() override;

  Ref<SceneObject> _globalLookTarget;
  Ref<SpriteRenderer> _backdrop;
  float _vaultCameraSize = 0;
  float _zoomInCameraSize = 0;
};

}  // namespace lk
