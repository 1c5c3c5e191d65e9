#pragma once

#include <string>

#include "Engine/Assets/Catalog.h"
#include "Scripts/Cores/Location/LocationManager.h"
#include "Scripts/Dialogs/GameSceneSettings.h"
#include "Scripts/UI/Dialogs/DialogPanel.h"
#include "Scripts/UI/InteractableScenes/InteractableScenePanel.h"
#include "Tests/Play/GameTest.h"

namespace lk {

/// The fixture of walk-throughs of locations and interactable scenes.
class WorldTest : public GameTest {
 protected:
  static std::string Where() { return Game()->GetPart<LocationManager>()->ActiveLocationGuid(); }
  static bool IsInScene() { return Ui()->IsOpened<InteractableScenePanel>(); }
  static void PlayScene(const std::string& guid) { Catalog::Load<GameSceneSettings>(guid).PlayScene(*App()); }

  void WalkThrough(const Target& way, const std::string& location) {
    Click(way);
    WaitUntil([&] { return Where() == location; }, location);
    Settle();
  }

  /// Clicks an empty part of the screen until the condition holds.
  void ReadUntil(const std::function<bool()>& condition) {
    for (int clicks = 0; clicks < 100 && !condition(); ++clicks) {
      Click(Vec2{8, 400});
      Seconds(0.3F);
    }
    ASSERT_TRUE(condition());
  }

  void ReadDialog() {
    WaitForPanel<DialogPanel>();
    ReadUntil([] { return !Ui()->IsOpened<DialogPanel>(); });
    Seconds(0.5F);
  }

  void ReadTo(const std::string& choiceKey) {
    ReadUntil([&] { return IsShown(Loc(choiceKey)); });
  }

  void Choose(const std::string& choiceKey) {
    ReadTo(choiceKey);
    Click(Loc(choiceKey));
  }

  /// Leaves nothing of the game but its files, and continues from the newest save.
  void RestartAndContinue() {
    Game()->AutoSave();
    RestartToMenu();
    Click("MainMenuPanel/Continue");
    WaitUntil([] { return Game()->IsEnabled(); }, "the save to load");
    WaitUntilGone("Fader/Curtain");
  }
};

}  // namespace lk
