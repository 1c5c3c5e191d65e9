/*
 * Runs the pause menu's buttons and the way out of a running session. Both exits first ask through
 * a message and then share one coroutine, Leave, which fades the screen, stops the session and
 * starts what comes next. For new game plus it also moves resources into a preset on the way.
 */
#include "Scripts/UI/Menu/GameMenuPanel.h"

#include "Engine/Assets/Scenes.h"
#include "Scripts/Cores/Game/GameCore.h"
#include "Scripts/Cores/Main/MainCore.h"
#include "Scripts/Cores/Messages/MessageCore.h"
#include "Scripts/Cores/Save/GamePreset.h"
#include "Scripts/Cores/Save/GameSave.h"
#include "Scripts/Cores/Save/SaveUtility.h"
#include "Scripts/Cores/Updatable/UpdateCore.h"
#include "Scripts/Framework/UI/DecorationButton.h"
#include "Scripts/Framework/UI/UIRoot.h"
#include "Scripts/GameSystems/StorySystem/StoryCore.h"
#include "Scripts/UI/Fader/FadePanel.h"
#include "Scripts/UI/Saves/SavePanel.h"

namespace lk {

void GameMenuPanel::OnAwoken() {
  AMenuPanel::OnAwoken();
  _saveButton->AddListener(this, [this] { Origin()->Open<SavePanel>({.Logic = SavePaneLogic::Save}); });
  _toMainMenu->AddListener(this, &GameMenuPanel::OnToMainMenu);
  _exitButton->AddListener(this, &GameMenuPanel::OnQuit);
  _newGamePlus->AddListener(this, &GameMenuPanel::OnNewGamePlus);
}

void GameMenuPanel::OnActivated() {
  AMenuPanel::OnActivated();
  // Checked at each opening, because the player may have saved since the last one. An auto save
  // alone leaves the button off.
  _loadButton->SetInteractable(SaveUtility::IsHaveManualSave());
}

void GameMenuPanel::OnToMainMenu() {
  const Ref<MainCore> core = Origin()->Origin();
  MainCoreExt::MessageCore(core)->ToMainMenu().ShowMessage(core, Bind(this, [this] { Leave(false).Forget(); }));
}

void GameMenuPanel::OnNewGamePlus() {
  const Ref<MainCore> core = Origin()->Origin();
  MainCoreExt::MessageCore(core)->NewGamePlus().ShowMessage(core, Bind(this, [this] { Leave(true).Forget(); }));
}

Task<> GameMenuPanel::Leave(bool forNewGamePlus) {
  UpdateCore::ChangeGameState(GameState::Loading);
  co_await FadePanelShortcuts::FadePanel(Origin())->Open();
  // Has to run before StopSession, since the amounts and the stories are read from the running
  // core.
  if (forNewGamePlus) CollectResources();
  co_await Core()->StopSession();
  co_await (forNewGamePlus ? MainCore::StartNewGamePlus(_newGamePlusPreset) : Scenes::ReloadFirstAsync());
}

void GameMenuPanel::CollectResources() {
  // A copy, so the sums below leave the running save's own amounts as they are.
  ResourcesContainer carried = Core()->GetGameSave()->Resources();
  for (const auto& story : Core()->GetPart<StoryCore>()->Stories()) {
    for (const auto& task : story->Tasks()) {
      // Every task is counted, whatever its state. With 5 of a resource held and two tasks costing
      // 3 and 4 of it, the preset gets 12.
      for (const ResourceValue& cost : task->GetAsset()->Cost()) carried.ChangeResourceCount(cost);
    }
  }
  _newGamePlusPreset->UpdateResources(carried.Resources());
}

void GameMenuPanel::Describe(Fields& fields) {
  AMenuPanel::Describe(fields);
  fields("_saveButton", _saveButton);
  fields("_toMainMenu", _toMainMenu);
  fields("_exitButton", _exitButton);
  fields("_newGamePlus", _newGamePlus);
  fields("_newGamePlusPreset", _newGamePlusPreset);
}

}  // namespace lk
