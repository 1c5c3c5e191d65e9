#pragma once

#include <string>

#include "Scripts/Cores/Game/GameCore.h"
#include "Scripts/Cores/Main/MainCore.h"
#include "Scripts/Cores/Save/GameSave.h"
#include "Scripts/Framework/UI/UIRoot.h"
#include "Tests/Play/PlayTest.h"

namespace lk {

/// The fixture of walk-throughs of the real game.
class GameTest : public PlayTest {
 protected:
  /// The first start, through the age notice to the main menu.
  void StartToMenu();
  /// From the main menu through the intro into the keeper's room.
  void StartNewGame();
  /// Starts the scene `launch.<name>` in the menu's stead, as the executable does, and waits until its set-up has made
  /// its jump.
  void Launch(const std::string& name);
  /// Starts a session from a preset, without the menu.
  void StartFrom(const std::string& preset);
  /// Waits until the fader has lifted and the world answers again.
  void Settle();
  /// Reloads the first scene, so that nothing of the game stays but its files.
  void RestartToMenu();
  void QuickSave();
  void QuickLoad();
  void GoTo(const std::string& location);
  /// "english" or "russian".
  void SetLanguage(const std::string& language);

  /// Starts this test again in a process of its own, and fails if it fails there.
  static void RunAgainInANewProcess();
  /// Tells whether this is that second process, and if so takes over the first one's files.
  static bool TakeOverFromFirstProcess();

  static Ref<MainCore> App();
  static Ref<GameCore> Game() { return App()->GetPart<GameCore>(); }
  static Ref<UIRoot> Ui() { return App()->GetPart<UIRoot>(); }
  static Ref<GameSave> Save() { return Game()->GetGameSave(); }
  static int Held(const std::string& resource) {
    return Save()->Resources().GetResourceCount(Asset<ItemSettings>(resource));
  }
  /// The text of a key in the current language.
  static std::string Loc(std::string_view key);
  /// Runs an action written as it would be in a file.
  static void Do(const char* action);

  /// Waits until the panel is open and has finished appearing.
  template <class TPanel>
  Ref<TPanel> WaitForPanel(int frames = kDefaultBudget) {
    WaitUntil([] { return Ui()->IsOpened<TPanel>(); }, "a panel to open", frames);
    Seconds(Ui()->GetPart<TPanel>()->ShowAnimationDuration() + 2 * kStep);
    return Ui()->GetPart<TPanel>();
  }
};

}  // namespace lk
