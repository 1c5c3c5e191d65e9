/*
 * Takes the player into an expedition and back, on top of the shared trip flow. SwapOnExpedition
 * hides the location and has EnterMap make the run and open the map. The trip ends either through
 * SwapFromExpedition, which pays out the results and shows the location again, or through
 * BreakExpedition, which EnterLocation calls when a swap replaces the location.
 */
#include "Engine/Assets/Asset.h"
#include "Engine/Core/Callback.h"
#include "Engine/Core/OrderedMap.h"
#include "Engine/Tasks/Task.h"
#include "Scripts/Cores/Audio/AudioCore.h"
#include "Scripts/Cores/Audio/AudioCoreExtension.h"
#include "Scripts/Cores/Cameras/CameraController.h"
#include "Scripts/Cores/Game/GameCore.h"
#include "Scripts/Cores/Game/GameCoreShortcuts.h"
#include "Scripts/Cores/Location/LocationManager.h"
#include "Scripts/Cores/Resources/ItemSettings.h"
#include "Scripts/Cores/Save/GameSave.h"
#include "Scripts/Framework/UI/UIRoot.h"
#include "Scripts/GameSystems/Expeditions/ExpeditionsCore.h"
#include "Scripts/GameSystems/Expeditions/ExpeditionsCoreShortcuts.h"
#include "Scripts/UI/Expeditions/Map/MapHUDPanel.h"
#include "Scripts/UI/HUD/MainHUD.h"

namespace lk {

void LocationManager::SwapOnExpedition(Callback<Task<>()> runAction) {
  SwapOnMiniGame(CameraState::Expedition, [this, runAction] { return EnterMap(runAction); }).Forget();
}

Task<> LocationManager::EnterMap(Callback<Task<>()> runAction) {
  // A run that fails halfway is stopped here, then the exception goes on to HideLocation, which
  // shows the location again, and to BehindFader, which lifts the fader.
  try {
    co_await runAction();
  } catch (const std::exception&) {
    ExpeditionsCoreShortcuts::ExpeditionsCore(Origin())->StopExpeditionByTransition();
    throw;
  }
  // Opened last, since HideLocation closes all screens before it calls this step.
  GameCoreShortcuts::UIRoot(Origin())->Open<MapHUDPanel>();
}

void LocationManager::SwapFromExpedition(const OrderedMap<Asset<ItemSettings>, int>& results) {
  GameCoreShortcuts::UIRoot(Origin())->Close<MapHUDPanel>();
  AudioCoreExtension::SwitchSource(this, MusicSource::Regular);
  // Applied before SwapToMain, whose autosave at the end then includes the results.
  ApplyExpeditionResults(results);
  SwapToMain().Forget();
}

void LocationManager::ApplyExpeditionResults(const OrderedMap<Asset<ItemSettings>, int>& results) {
  for (const auto& [kind, count] : results) Origin()->GetGameSave()->Resources().ChangeResourceCount(kind, count);
}

void LocationManager::BreakExpedition() {
  // An ordinary swap has no expedition running and leaves the HUD and the music alone.
  if (!ExpeditionsCoreShortcuts::Expedition(Origin())) return;
  // Undoes the hiding done by HideLocation. The old location is not enabled again, because
  // EnterLocation is about to unload it.
  OriginParts().GetPart<MainHUD>()->SetVisible(true);
  AudioCoreExtension::SwitchSource(this, MusicSource::Regular);
  ExpeditionsCoreShortcuts::ExpeditionsCore(Origin())->StopExpeditionByTransition();
}

}  // namespace lk
