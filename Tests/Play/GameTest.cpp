/*
 * Brings the game to a known state for the tests and moves it between states: first start, new
 * game, preset, restart, quick load and change of location. Each route ends by waiting on
 * something visible in the game, mostly through Settle, because loading and fading take many
 * frames. App is looked up anew on each call, and Game, Ui and Save go through it, so they follow
 * a reloaded scene. A pair of methods carries a test over into a second process by way of the save
 * folder.
 */
#include "Tests/Play/GameTest.h"

#include <filesystem>
#include <thread>

#include "Engine/Assets/Catalog.h"
#include "Engine/Assets/Scenes.h"
#include "Engine/Platform/ChildProcess.h"
#include "Engine/Platform/Paths.h"
#include "Engine/Scene/SceneGraph.h"
#include "Engine/Serialization/Serializer.h"
#include "Scripts/Cores/Cameras/CameraController.h"
#include "Scripts/Cores/Game/IGameAction.h"
#include "Scripts/Cores/Localization/LocShortcuts.h"
#include "Scripts/Cores/Location/LocationManager.h"
#include "Scripts/Cores/Main/Launcher.h"
#include "Scripts/Cores/Save/GamePreset.h"
#include "Scripts/Cores/Settings/GameSettings.h"
#include "Scripts/UI/Fader/FadePanel.h"
#include "Scripts/UI/Menu/MainMenuPanel.h"
#include "Scripts/UI/Shared/MessagePanel.h"

namespace lk {

namespace {

/// Set for the second process: the folder that the first one saved to.
constexpr const char* kSavesVariable = "LANTERNKEEP_TEST_SAVES";

}  // namespace

// The test has to ask TakeOverFromFirstProcess before it comes here, or the second process would
// start a third, and so on.
void GameTest::RunAgainInANewProcess() {
  const auto* test = testing::UnitTest::GetInstance()->current_test_info();
  // The link is resolved here because `env` would otherwise follow /proc/self/exe to itself
  // instead of to the tests.
  ChildProcess again({"env", Format("{}={}", kSavesVariable, Paths::PersistentData().string()),
                      std::filesystem::read_symlink("/proc/self/exe"),
                      Format("--gtest_filter={}.{}", test->test_suite_name(), test->name())});
  while (!again.Poll()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(again.Poll(), 0);
  // The exit code alone is not enough, since a filter that matches no test can also end with 0.
  EXPECT_THAT(again.Output(), testing::HasSubstr("[  PASSED  ] 1 test"));
}

bool GameTest::TakeOverFromFirstProcess() {
  namespace fs = std::filesystem;
  const char* saves = std::getenv(kSavesVariable);
  if (!saves) return false;
  // Continue picks the newest save by its time, so the copies keep their originals' times.
  const fs::path from(saves);
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(from)) {
    // The path below the old folder is kept: `slots/a` under the first process's folder becomes
    // `slots/a` under this one's.
    const fs::path to = Paths::PersistentData() / fs::relative(entry.path(), from);
    if (entry.is_directory()) {
      fs::create_directories(to);
    } else {
      fs::create_directories(to.parent_path());
      fs::copy_file(entry.path(), to, fs::copy_options::overwrite_existing);
      fs::last_write_time(to, entry.last_write_time());
    }
  }
  return true;
}

// Can be null while a scene is being loaded, which is why StartToMenu and Settle test it first.
Ref<MainCore> GameTest::App() { return SceneGraph::MainScene().GetComponentInChildren<MainCore>(); }

void GameTest::Do(const char* action) { Serializer::FromYaml<std::shared_ptr<IGameAction>>(action)->Invoke(*Game()); }

std::string GameTest::Loc(std::string_view key) { return LocShortcuts::GetLoc(App(), key); }

void GameTest::StartToMenu() {
  Start("launcher");
  WaitUntil([] { return App() && Ui()->IsAnyOpen(); }, "the first screen");
  if (Ui()->IsOpened<MessagePanel>()) Click("MessagePanel/Confirm");
  WaitForPanel<MainMenuPanel>();
  Settle();
}

void GameTest::RestartToMenu() {
  Game()->StopSession().Forget();
  Frames(2);
  StartToMenu();
}

void GameTest::StartNewGame() {
  Click("MainMenuPanel/NewGame");
  // Space is pressed every half second for up to 50 seconds. The state is asked again after the
  // pause, so that no key press reaches a game that has just begun.
  for (int attempt = 0; attempt < 100 && !Game()->IsEnabled(); ++attempt) {
    Seconds(0.5F);
    if (!Game()->IsEnabled()) Press(Key::Space);
  }
  Settle();
}

// For example, "scene" starts `launch.scene`. A frame passes first, because waiting for the
// Launcher's absence could succeed before the scene is there.
void GameTest::Launch(const std::string& name) {
  Scenes::LoadInsteadOfFirst("launcher", "launch." + name);
  Frames();
  WaitUntil([] { return !SceneGraph::MainScene().GetComponentInChildren<Launcher>(); }, "the set-up's jump");
}

// The main menu is still brought up first; only the session is started directly, with a save made
// from the preset.
void GameTest::StartFrom(const std::string& preset) {
  StartToMenu();
  Game()->StartSession(std::make_shared<GameSave>(Catalog::Load<GamePreset>(preset))).Forget();
  Settle();
}

void GameTest::Settle() {
  WaitUntil(
      [] {
        return App() && !App()->GetPart<FadePanel>()->IsOpened() && !IsShown("Fader/Curtain") &&
               App()->GetPart<CameraController>()->IsRaycasterActive();
      },
      "the fader to lift");
  Frames(2);
}

void GameTest::QuickSave() { Press(Key::F5); }

void GameTest::QuickLoad() {
  // A load is recognised by the save being a different object, so the old one is held for
  // comparison before the key is pressed.
  const Ref<GameSave> before = Save();
  Press(Key::F9);
  WaitUntil([&] { return Save() != before; }, "the quick save to load");
  Settle();
}

void GameTest::GoTo(const std::string& location) {
  Game()->GetPart<LocationManager>()->Swap(location);
  Settle();
}

void GameTest::SetLanguage(const std::string& language) {
  App()->Settings()->SetLocalization(language);
  Frames();
}

}  // namespace lk
