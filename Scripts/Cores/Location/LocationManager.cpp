/*
 * Swaps the player's location behind the fader and keeps a binary state for each location by GUID.
 * A swap runs from SwapAsync through BehindFader into EnterLocation, which loads the new scene
 * before it gives up the old one. The old location's state is stored before its scene goes, and
 * the same store is what GetDataObject saves and LoadData replaces. BehindFader also wraps the
 * trips into mini-games, so the fader, the pointer and the game state are given back in one place.
 */
#include "Scripts/Cores/Location/LocationManager.h"

#include "Engine/Assets/Scenes.h"
#include "Engine/Core/Log.h"
#include "Engine/Platform/Files.h"
#include "Engine/Tasks/Waits.h"
#include "Scripts/Cores/Cameras/CameraController.h"
#include "Scripts/Cores/Days/DaysCore.h"
#include "Scripts/Cores/Game/GameCore.h"
#include "Scripts/Cores/Game/GameCoreShortcuts.h"
#include "Scripts/Cores/Main/MainCore.h"
#include "Scripts/Cores/Save/SaveUtility.h"
#include "Scripts/Cores/Settings/GlobalCacheCore.h"
#include "Scripts/Cores/Updatable/UpdateCore.h"
#include "Scripts/Framework/UI/UIRoot.h"
#include "Scripts/Location/LocationRoot.h"
#include "Scripts/UI/Fader/FadePanel.h"
#include "Scripts/UI/HUD/MainHUD.h"
#include "Scripts/UI/HUD/ReturnWidget.h"

namespace lk {

void LocationManager::SaveData::Describe(Fields& fields) { fields("LocationData", LocationData); }

Task<> LocationManager::SwapAsync(std::string targetGuid, SwapOptions options) {
  if (targetGuid.empty()) {
    Log::Error("empty target location guid", this);
    co_return;
  }
  // A failed cache write is only logged, since it must not keep the player from changing location.
  // Exceptions other than FileError still end the swap.
  try {
    Origin()->Origin()->Cache()->SaveCache();
  } catch (const FileError& error) {
    Log::Warning(Format("the location changes without the cache: {}", error.what()));
  }
  if (options.ZoomInTarget)
    GameCoreShortcuts::Camera(Origin())->SetVaultTarget(options.ZoomInTarget, _zoomInCameraSize);
  // The lambda copies the GUID and the options, because it runs only after the fader has come
  // down.
  co_await BehindFader([=, this] { return EnterLocation(targetGuid, options); });
}

void LocationManager::Swap(std::string targetGuid, SwapOptions options) {
  SwapAsync(std::move(targetGuid), std::move(options)).Forget();
}

// Swaps to the GUID that is already active. EnterLocation stores the outgoing copy's state under
// that GUID before the new copy is added.
void LocationManager::ReloadLocation(std::vector<std::string> intro, Callback<void()> beforeUnFade) {
  Swap(_activeLocationGuid, {.Intro = std::move(intro), .BeforeUnFade = std::move(beforeUnFade)});
}

Task<> LocationManager::BehindFader(Callback<Task<>()> step) {
  // Taken once at the start, so that later checks ask about the session this flow began in and not
  // one that has replaced it.
  const CancellationToken session = Origin()->SessionToken();
  session.ThrowIfCancelled();
  const Ref<FadePanel> fader = FadePanelShortcuts::FadePanel(this);
  const Ref<CameraController> camera = GameCoreShortcuts::Camera(Origin());
  camera->SetRaycasterActive(false);
  co_await fader->Open();

  // The failure is kept and rethrown at the end: the fader must lift first, and C++ does not allow
  // co_await inside a catch block.
  std::exception_ptr failure;
  try {
    session.ThrowIfCancelled();
    co_await step();
  } catch (const std::exception&) {
    failure = std::current_exception();
  }
  // The start of the next session has taken both counters over.
  session.ThrowIfCancelled();
  // Needed even though EnterLocation sets the same state on success: when the scene turns out not
  // to be a location, it returns with the state still at Loading.
  UpdateCore::ChangeGameState(GameState::RegularGameplay);
  co_await fader->Close();
  camera->SetRaycasterActive(true);
  if (failure) std::rethrow_exception(failure);
}

// Up to the check of the root, the old location is untouched, so a failed load can simply return.
// After it, the order matters: store the old state, start unloading, repoint the fields, then add
// the new root.
Task<> LocationManager::EnterLocation(std::string targetGuid, SwapOptions options) {
  const CancellationToken session = Origin()->SessionToken();
  const Ref<CameraController> camera = GameCoreShortcuts::Camera(Origin());
  camera->ResetLookTarget();
  UpdateCore::ChangeGameState(GameState::Loading);

  const Ref<SceneObject> scene = co_await Scenes::LoadAdditiveAsync(targetGuid);
  // A location scene must carry its LocationRoot on its first child. An empty scene, or a first
  // child without that component, counts as no location.
  const Ref<LocationRoot> root =
      scene && scene->ChildCount() > 0 ? scene->Child(0).GetComponent<LocationRoot>() : nullptr;
  if (!root || session.IsCancelled()) {
    if (!root) Log::Warning(Format("'{}' is not a location", targetGuid), this);
    // Reached also when the session ended during the load, so that the newly loaded scene does not
    // stay behind.
    co_await Scenes::UnloadAsync(scene);
    co_return;
  }

  // Only a location that has loaded may end a trip or close its screens: after a swap that fails, the player goes on
  // where they were, on the map of a running expedition too.
  BreakExpedition();
  GameCoreShortcuts::UIRoot(Origin())->CloseAll();
  // Must come before UnloadLocation, which clears _activeLocation; with that null, nothing would
  // be stored.
  SaveLocationState();
  // UnloadLocation is not a coroutine, so it reads _activeScene during this call, before the next
  // lines point the fields at the new scene. Only the wait for the unloading is left for later.
  const Task<> unloading = UnloadLocation();
  _activeScene = scene;
  _activeLocation = root;
  _activeLocationGuid = targetGuid;
  camera->SetState(CameraState::Locations);
  co_await unloading;
  session.ThrowIfCancelled();

  co_await FadePanelShortcuts::FadePanel(this)->ShowIntro(options.Intro);
  // The root joins the parts only once the old scene is gone and the intro has been shown.
  Add(root);
  UpdateReturnButton();
  options.BeforeUnFade();
  UpdateCore::ChangeGameState(GameState::RegularGameplay);
  // Gives the new location a frame of regular play before BehindFader starts to lift the fader.
  co_await NextFrame(session);
}

Task<> LocationManager::UnloadLocation() {
  // Without an active location there is nothing to do, so a second call in a row is harmless.
  if (!_activeLocation) return {};
  Remove(_activeLocation);
  // The field is cleared before the object is switched off, so code that runs during the switch
  // already finds no active location.
  std::exchange(_activeLocation, nullptr)->Owner().SetActive(false);
  return Scenes::UnloadAsync(_activeScene);
}

void LocationManager::SaveLocationState() {
  // A location whose objects have not read their records yet would overwrite them with its authored state.
  if (!_activeLocation || !_activeLocation->IsRestored()) return;
  _locationStates.Set(_activeLocation->Guid(), WriteBinary(_activeLocation->GetDataObject()));
}

// Reads _activeLocation without a check, so it may run only after EnterLocation has set it. The
// button shows when the location defines one and all its conditions pass; otherwise the widget is
// hidden.
void LocationManager::UpdateReturnButton() {
  const Ref<ReturnWidget> widget = OriginParts().GetPart<MainHUD>()->GetPart<ReturnWidget>();
  const std::optional<ReturnButtonData>& button = _activeLocation->ReturnButton();
  const bool isOffered = button && SafeExtensions::IsSafeAllPass(button->Conditions, *Origin(), _activeLocation);
  isOffered ? widget->Init(*button) : widget->Hide();
}

Node LocationManager::GetDataObject() {
  // The current location is otherwise stored only when the player leaves it, so its state is
  // refreshed before the save is built.
  SaveLocationState();
  return Serializer::ToNode(SaveData{_locationStates});
}

Task<> LocationManager::LoadData(Bytes data) {
  // Replaces the whole store rather than merging; data that cannot be deserialized leaves the
  // default, empty one.
  _locationStates = SaveUtility::DeserializeOrDefault<SaveData>(data).LocationData;
  return {};
}

void LocationManager::Enable() { Holder().Enable(); }

void LocationManager::Disable() {
  Holder().Disable();
  // Dropped so that the states of one session do not carry over into the next.
  _locationStates.clear();
}

void LocationManager::Describe(Fields& fields) { fields("_zoomInCameraSize", _zoomInCameraSize); }

Ref<LocationManager> LocationManagerShortcuts::LocationManager(Ref<GameCore> core) {
  // The lk:: prefix is needed because inside this namespace the plain name means the function, not
  // the class.
  return core->GetPart<lk::LocationManager>();
}

Ref<DaysCore> LocationManagerShortcuts::DaysCore(Ref<GameCore> core) { return core->GetPart<lk::DaysCore>(); }

}  // namespace lk
