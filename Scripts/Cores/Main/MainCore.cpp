/*
 * Brings the application up and decides what the player sees first. Run claims the data folder,
 * loads the parts' files and the services, enables the parts, and then starts either a pending new
 * game or the path through the age message to the main menu. Two static fields carry the pending
 * preset and the shown age message across a reload of the first scene, which builds a new root.
 * After start-up the root only passes frames on to UpdateCore and disables its parts when it is
 * disabled itself.
 */
#include "Scripts/Cores/Main/MainCore.h"

#include "Engine/Assets/Catalog.h"
#include "Engine/Assets/Scenes.h"
#include "Engine/Platform/Application.h"
#include "Engine/Platform/OnlineServices.h"
#include "Engine/Tasks/Waits.h"
#include "Scripts/Cores/Game/GameCore.h"
#include "Scripts/Cores/Main/IGlobalSavable.h"
#include "Scripts/Cores/Messages/MessageCore.h"
#include "Scripts/Cores/Save/DataFolder.h"
#include "Scripts/Cores/Save/GamePreset.h"
#include "Scripts/Cores/Save/GameSave.h"
#include "Scripts/Cores/Save/SpecialWordsCollection.h"
#include "Scripts/Cores/Settings/GameSettings.h"
#include "Scripts/Cores/Settings/GameSettingsCore.h"
#include "Scripts/Cores/Settings/GlobalCacheCore.h"
#include "Scripts/Cores/Updatable/UpdateCore.h"
#include "Scripts/Framework/UI/UIRoot.h"
#include "Scripts/UI/Fader/FadePanel.h"
#include "Scripts/UI/Menu/MainMenuPanel.h"
#include "Scripts/UI/Shared/MessagePanel.h"

namespace lk {

Asset<GamePreset> MainCore::_pendingNewGame;
bool MainCore::_wasAgeShow = false;

Task<> MainCore::Run(bool startMainMenu) {
  // Fetched before the folder check, because LeaveToTheRunningCopy already needs the settings
  // part.
  _settingsCore = GetPart<GameSettingsCore>();
  _cache = GetPart<GlobalCacheCore>();
  // Comes before the loads, so that a second copy never gets as far as them.
  if (DataFolder::Take() == DataFolder::Owner::AnotherCopy) {
    co_await LeaveToTheRunningCopy();
    co_return;
  }
  std::vector<Task<>> loads;
  for (const auto part : Holder().GetPartsWithInterface<IGlobalSavable>()) loads.push_back(part->Load(DestroyToken()));
  // All loads are awaited together, so a part should not count on another part's file having been
  // read during its own Load.
  co_await WhenAll(std::move(loads));

  co_await OnlineServices::InitializeAsync();
  _specialWords = co_await Catalog::LoadAsync(_specialWords);
  UpdateCore::ChangeGameState(GameState::RegularGameplay);
  // Parts are enabled only now, with their files read and the special words loaded.
  Holder().Enable();
  _settingsCore->OnStarted();

  // Launcher passes false when it has a post-launch action, which then takes over in place of the
  // menu.
  if (!startMainMenu) co_return;
  // The exchange also clears the static field; otherwise every later reload of the first scene
  // would start this preset again instead of the menu.
  if (const Asset<GamePreset> preset = std::exchange(_pendingNewGame, nullptr)) {
    GetPart<GameCore>()->StartSession(std::make_shared<GameSave>(*preset)).Forget();
  } else {
    StartAge();
  }
}

// This copy writes nothing, and would have its loads' deletions refused, so it only reads the language, and leaves when
// the player has read why.
Task<> MainCore::LeaveToTheRunningCopy() {
  _settingsCore->ReadWithoutWriting();
  UpdateCore::ChangeGameState(GameState::RegularGameplay);
  Holder().Enable();
  GetPart<UIRoot>()->Open<MessagePanel>(
      {.MessageKey = "already_running", .OnSuccess = &Application::Quit, .SuccessTextKey = "menu_quit"});
  // The condition is never true, so only the root's destruction ends the wait. If Run returned,
  // Launcher would carry on with its post-launch action as if start-up had succeeded.
  co_await WaitUntil([] { return false; }, DestroyToken());
}

Task<> MainCore::StartNewGamePlus(Asset<GamePreset> preset) {
  // Set before the reload, as the new root's Run picks it up.
  _pendingNewGame = preset;
  co_await Scenes::ReloadFirstAsync();
}

void MainCore::StartAge() {
  // The flag is set when the message is first shown, not when it is accepted. Being static, it
  // sends later returns to the menu straight on.
  if (std::exchange(_wasAgeShow, true)) return StartSettings();
  GetPart<MessageCore>()->Age().ShowMessage(this, Bind(this, &MainCore::StartSettings), &Application::Quit);
}

// A plain void method, so that it can be bound as the message's callback; the menu's opening runs
// on by itself.
void MainCore::StartSettings() { StartGame().Forget(); }

Task<> MainCore::StartGame() {
  const Ref<FadePanel> fader = GetPart<FadePanel>();
  // The menu is opened only once the fader covers the screen, so the player does not see the
  // change.
  co_await fader->Open();
  GetPart<UIRoot>()->Open<MainMenuPanel>();
  co_await fader->Close();
}

Ref<GameSettings> MainCore::Settings() const { return _settingsCore->Settings(); }

// Run and GetPart rely on the holder, so it is made as soon as the root is created.
void MainCore::OnCreated() { CreateHolder(); }

void MainCore::OnDisabled() { Holder().Disable(); }

void MainCore::OnFrame(float delta) { UpdateCore::Tick(delta); }

void MainCore::Describe(Fields& fields) {
  fields("_saveVersion", _saveVersion);
  fields("_specialWords", _specialWords);
}

}  // namespace lk
