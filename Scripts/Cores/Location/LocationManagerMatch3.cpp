/*
 * Runs a match-3 game as a trip away from the location. SwapOnMatch3 starts the field and its HUD
 * behind the fader, and the field reports back to OnMatch3Complete. That applies the result to the
 * save and the day, then returns to the location.
 */
#include "Scripts/Cores/Cameras/CameraController.h"
#include "Scripts/Cores/Days/DaysCore.h"
#include "Scripts/Cores/Game/GameCore.h"
#include "Scripts/Cores/Game/GameCoreShortcuts.h"
#include "Scripts/Cores/Location/LocationManager.h"
#include "Scripts/Cores/Save/GameSave.h"
#include "Scripts/Framework/UI/UIRoot.h"
#include "Scripts/GameSystems/MiniGames/Match3/Match3Field.h"
#include "Scripts/UI/Match3/Match3HUD.h"

namespace lk {

void LocationManager::SwapOnMatch3(const Match3Settings& settings) {
  // The settings are captured by value, because this method returns before the step runs and the
  // caller's object may be gone by then.
  SwapOnMiniGame(CameraState::Match3, [this, settings] {
    const Ref<Match3Field> field = OriginParts().GetPart<Match3Field>();
    field->Begin(settings, Bind(this, &LocationManager::OnMatch3Complete));
    GameCoreShortcuts::UIRoot(Origin())->Open<Match3HUD>({.Field = field, .GameSettings = settings});
    // Nothing here waits, so an empty task satisfies the step's signature.
    return Task<>();
  }).Forget();
}

void LocationManager::OnMatch3Complete(const Match3Result& result) {
  // Comes before the return trip, so that SwapToMain's autosave holds the items and the new part
  // of the day.
  ApplyMatch3Result(result);
  SwapToMain().Forget();
}

void LocationManager::ApplyMatch3Result(const Match3Result& result) {
  for (const auto& [item, count] : result.ResultItems())
    Origin()->GetGameSave()->Resources().ChangeResourceCount(item, count);
  // Time moves on only if the game counted as a turn; the items are granted either way.
  if (result.WasTurn()) OriginParts().GetPart<DaysCore>()->NextPartOfDay();
}

}  // namespace lk
