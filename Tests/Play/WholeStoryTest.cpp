/*
 * Plays the story from a new game to the end panel through clicks and keys, once in English and
 * once in Russian. Do wraps the steps of a quest task: it checks that the task is active, saves
 * and resumes through the menus, runs the steps and checks for success. Use is the basic step,
 * which clicks a target and plays on until the screens are quiet. The tasks must run in the order
 * listed, since Do needs its task to be active already.
 */
#include "Engine/Platform/Files.h"
#include "Scripts/Cores/Localization/LocCore.h"
#include "Scripts/Cores/Location/LocationManager.h"
#include "Scripts/Cores/Save/SaveUtility.h"
#include "Scripts/GameSystems/Expeditions/Map/ExpeditionMapRoot.h"
#include "Scripts/GameSystems/Expeditions/Map/ExpeditionPoint.h"
#include "Scripts/GameSystems/StorySystem/StoryCore.h"
#include "Scripts/GameSystems/StorySystem/StoryTask.h"
#include "Scripts/UI/Credits/VersionEndPanel.h"
#include "Scripts/UI/Menu/MainMenuPanel.h"
#include "Scripts/UI/Settings/SettingsPanel.h"
#include "Tests/Play/OpenedSave.h"
#include "Tests/Play/StoryPlayer.h"

namespace lk {

namespace {

class WholeStory : public StoryPlayer, public testing::WithParamInterface<const char*> {
 protected:
  static std::string Location() { return Game()->GetPart<LocationManager>()->ActiveLocationGuid(); }
  static StoryStage StageOf(const char* task) {
    return Game()->GetPart<StoryCore>()->GetTaskStage(Asset<StoryTask>(task));
  }

  /// Plays on until the game waits in a location or on the map.
  void PlayOn() {
    // Only four idle calls of PlayScreen in a row end the loop. One call that found something to
    // do sets the count back to 0, so a short gap between two screens does not pass for the end.
    for (int moves = 0, quiet = 0; quiet < 4; ++moves) {
      // The condition can't come true and the time limit is 0, so screens that keep following one
      // another are reported as a timed-out wait instead of looping on.
      if (moves == 600) WaitUntil([] { return false; }, "the screens to end", 0);
      quiet = PlayScreen() ? 0 : quiet + 1;
    }
  }

  void Use(const Target& target) {
    Click(target);
    PlayOn();
    Look(Run() ? "map" : Location());
  }

  /// Does what the quest bar asks for, until the task is done.
  void Do(const char* task, const std::function<void()>& steps) {
    SCOPED_TRACE(task);
    // A failed ASSERT leaves only this method, which is why the test wraps its calls in
    // ASSERT_NO_FATAL_FAILURE.
    ASSERT_EQ(StageOf(task), StoryStage::Active);
    EXPECT_TRUE(IsShown(Target::Containing(Asset<StoryTask>(task)->GetDescription(*App()->GetPart<LocCore>()))) ||
                Asset<StoryTask>(task)->IsHasDayDimer());
    // Resuming comes before the steps, so they are played on a loaded game, and anything the save
    // has lost can show up in them.
    SaveAndResume();
    steps();
    ASSERT_EQ(StageOf(task), StoryStage::Success);
  }

  /// Saves into the first slot, and gives what the file says but for the clocks.
  std::string SaveByMenu() {
    Press(Key::Escape);
    Click("GameMenuPanel/Save");
    Click("Slot1");
    // A confirmation may need a moment before it can be clicked. It is answered only if it is
    // there, as a slot may be written without a question.
    if (IsShown("MessagePanel/Confirm") || Ui()->IsAnyOpen()) Seconds(0.3F);
    if (CanClick("MessagePanel/Confirm")) Click("MessagePanel/Confirm");
    const auto file = SaveUtility::GenerateDirectoryPath(SaveType::GameSave, 0, 0) / "save.gsv";
    Node record = OpenRecords(ParseBinary(AsBytes(Files::Read(file))));
    // These two fields differ between two saves of the same state and would spoil the comparison
    // in SaveAndResume.
    std::erase_if(record.items, [](const Node& field) { return field.key == "_gameTime" || field.key == "_saveDate"; });
    return WriteJson(record);
  }

  /// Leaving for the main menu builds the whole application anew.
  void SaveAndResume() {
    const std::string before = SaveByMenu();
    // Neither leaving for the menu nor continuing may add an automatic save.
    const size_t autoSaves = SaveUtility::GetSaves(SaveType::Auto).size();
    Press(Key::Escape);
    Click("GameMenuPanel/MainMenu");
    Click("MessagePanel/Confirm");
    Click("MainMenuPanel/Continue");
    Settle();
    EXPECT_EQ(SaveUtility::GetSaves(SaveType::Auto).size(), autoSaves);
    EXPECT_EQ(SaveByMenu(), before);
  }

  void WalkTheMoor() {
    while (Run()) {
      SaveAndResume();
      // The point is looked up after the resume, because references from before it belong to the
      // application that was torn down. Of several ways on, the first is taken.
      const Ref<ExpeditionPoint> next = Expeditions()->ExpeditionView()->Current()->NextPoints().front();
      // The key is held for 0.3 seconds at a time until the point can be clicked, ten times at
      // most, so 3 seconds in all.
      for (int steps = 0; steps < 10 && !CanClick(next); ++steps) {
        KeyDown(Key::D);
        Seconds(0.3F);
        KeyUp(Key::D);
      }
      Use(next);
    }
  }
};

TEST_P(WholeStory, LeadsFromTheFirstStartToTheEndScreen) {
  language = GetParam();
  if (language == "russian") setenv("LANG", "ru_RU.UTF-8", 1);
  // A fixed seed gives the random choices the same course in each run.
  Random::Global() = Random(3);
  StartToMenu();
  Use("NewGame");

  ASSERT_NO_FATAL_FAILURE(Do("task.arrive", [&] { Use("Odile"); }));
  ASSERT_NO_FATAL_FAILURE(Do("task.meet_mira", [&] {
    Use("ToYard");
    Use("Mira");
  }));
  ASSERT_NO_FATAL_FAILURE(Do("task.timber", [&] {
    Use("Bram");
    Use("Woodpile");
    Use("Bram");
  }));
  ASSERT_NO_FATAL_FAILURE(Do("task.workshop", [&] {
    Use("ToVault");
    Use("Buttons/Build");
    Use("MiddleSlot/Pick");
  }));
  ASSERT_NO_FATAL_FAILURE(Do("task.rest", [&] { Use("Buttons/Sleep"); }));
  ASSERT_NO_FATAL_FAILURE(Do("task.path", [&] { Use("Odile"); }));
  ASSERT_NO_FATAL_FAILURE(Do("task.lens", [&] {
    Use("Buttons/Map");
    Use("SetOff");
    WalkTheMoor();
  }));
  ASSERT_NO_FATAL_FAILURE(Do("task.light", [&] {
    Use("ToYard");
    Use("Mira");
  }));
  EXPECT_TRUE(Ui()->IsOpened<VersionEndPanel>());
}

// The parameter serves as the test's name, which therefore ends in "/english" or "/russian".
INSTANTIATE_TEST_SUITE_P(In, WholeStory, testing::Values("english", "russian"),
                         [](const auto& info) { return info.param; });

}  // namespace

}  // namespace lk
