#pragma once

#include <string>
#include <vector>

#include "Engine/Assets/Asset.h"
#include "Engine/Core/Callback.h"
#include "Engine/Core/OrderedMap.h"
#include "Scripts/Cores/Game/SessionContracts.h"
#include "Scripts/Framework/PartSystem/IMonoOrigin.h"

namespace lk {

class DaysCore;
class GameCore;
class ItemSettings;
class LocationRoot;
class Match3Result;
enum class CameraState;
struct Match3Settings;

/// What a location swap may do besides swapping.
struct SwapOptions {
  /// Text keys, typed on the fader before it lifts.
  std::vector<std::string> Intro;
  /// Runs in the new location, just before the game returns to regular play.
  Callback<void()> BeforeUnFade;
  /// What the camera zooms onto while the fader comes down.
  Ref<SceneObject> ZoomInTarget;
};

/// Owns the one location that the player is in, and what every visited location remembers. It also runs the trips into
/// match-3 and expeditions, during which the location stays loaded. Its flows end with their session.
class LocationManager final : public AMonoPart<GameCore>, public IMonoOrigin<LocationManager>, public ISavable {
 public:
  struct SaveData {
    void Describe(Fields& fields);

    OrderedMap<std::string, Bytes> LocationData;
  };

  Ref<LocationRoot> ActiveLocation() const { return _activeLocation; }
  /// The GUID of the location's scene.
  const std::string& ActiveLocationGuid() const { return _activeLocationGuid; }

  /// When the scene does not load, the player stays in the old location.
  Task<> SwapAsync(std::string targetGuid, SwapOptions options = {});
  void Swap(std::string targetGuid, SwapOptions options = {});
  void ReloadLocation(std::vector<std::string> intro = {}, Callback<void()> beforeUnFade = {});
  Task<> UnloadLocation();
  void SwapOnMatch3(const Match3Settings& settings);

  /// `runAction` makes the run, behind the fader.
  void SwapOnExpedition(Callback<Task<>()> runAction);
  /// The results are added to the save at once.
  void SwapFromExpedition(const OrderedMap<Asset<ItemSettings>, int>& results);

  /// Empty for a location that has not been stored.
  Bytes GetSaveStateByGuid(const std::string& guid) const { return _locationStates.ValueOr(guid); }
  void SaveLocationState();

  std::string Guid() const override { return "LocationManager"; }
  Node GetDataObject() override;
  Task<> LoadData(Bytes data) override;
  void Describe(Fields& fields) override;

 private:
  void OnAwake() override { CreateHolder(); }
  void Enable() override;
  void Disable() override;

  Task<> EnterLocation(std::string targetGuid, SwapOptions options);
  void UpdateReturnButton();
  void OnMatch3Complete(const Match3Result& result);
  void ApplyMatch3Result(const Match3Result& result);

  Task<> SwapOnMiniGame(CameraState cameraState, Callback<Task<>()> runAction);
  Task<> SwapToMain();
  /// Runs a step behind the fader, with the world deaf to the pointer, and gives both back even when the step fails.
  Task<> BehindFader(Callback<Task<>()> step);
  Task<> HideLocation(CameraState cameraState, Callback<Task<>()> runAction);
  void ShowLocation();
  Task<> EnterMap(Callback<Task<>()> runAction);
  void ApplyExpeditionResults(const OrderedMap<Asset<ItemSettings>, int>& results);
  /// Ends a running expedition without results.
  void BreakExpedition();

  float _zoomInCameraSize = 0;
  Ref<SceneObject> _activeScene;
  Ref<LocationRoot> _activeLocation;
  std::string _activeLocationGuid;
  OrderedMap<std::string, Bytes> _locationStates;
};

namespace LocationManagerShortcuts {

Ref<lk::LocationManager> LocationManager(Ref<GameCore> core);
Ref<lk::DaysCore> DaysCore(Ref<GameCore> core);

}  // namespace LocationManagerShortcuts

}  // namespace lk
