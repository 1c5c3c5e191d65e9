#include "Engine/Tasks/Waits.h"
#include "Scripts/Cores/Cameras/CameraController.h"
#include "Scripts/Cores/Game/GameCore.h"
#include "Scripts/Cores/Game/GameCoreShortcuts.h"
#include "Scripts/Cores/Location/LocationManager.h"
#include "Scripts/Framework/UI/UIRoot.h"
#include "Scripts/Location/LocationRoot.h"
#include "Scripts/UI/HUD/MainHUD.h"

namespace lk {

Task<> LocationManager::SwapOnMiniGame(CameraState cameraState, Callback<Task<>()> runAction) {
  // A trip that a save resumes begins while the session is still starting. A save made then would lack the run, and
  // "continue" would prefer it to the one that has it.
  if (Origin()->IsEnabled()) Origin()->AutoSave();
  return BehindFader([=, this] { return HideLocation(cameraState, runAction); });
}

Task<> LocationManager::HideLocation(CameraState cameraState, Callback<Task<>()> runAction) {
  const Ref<GameCore> core = Origin();
  co_await WaitUntil([core] { return core->IsEnabled(); }, core->SessionToken());
  _activeLocation->DisablePart();
  GameCoreShortcuts::Camera(core)->SetState(cameraState);
  core->GetPart<MainHUD>()->SetVisible(false);
  GameCoreShortcuts::UIRoot(core)->CloseAll();
  try {
    co_await runAction();
  } catch (const std::exception&) {
    if (!core->SessionToken().IsCancelled()) ShowLocation();
    throw;
  }
}

Task<> LocationManager::SwapToMain() {
  co_await BehindFader([this] {
    ShowLocation();
    return Task<>();
  });
  Origin()->AutoSave();
}

void LocationManager::ShowLocation() {
  GameCoreShortcuts::Camera(Origin())->SetState(CameraState::Locations);
  GameCoreShortcuts::UIRoot(Origin())->CloseAll();
  _activeLocation->EnablePart();
  OriginParts().GetPart<MainHUD>()->SetVisible(true);
}

}  // namespace lk
