/*
 * Runs the whole game through the GameTest fixture and drives it by clicks and keys on named or
 * worded targets, then checks the panels, settings, save files and log around the actual play. The
 * game goes on frame by frame, so a step that opens or closes something is often followed by a
 * wait before the next check. The steps within a test depend on their order, since later checks
 * read the state that earlier clicks left behind.
 */
#include "Engine/Audio/AudioSource.h"
#include "Engine/Platform/Application.h"
#include "Engine/Platform/Files.h"
#include "Engine/Platform/SystemInfo.h"
#include "Engine/Serialization/Serializer.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/Toggle.h"
#include "Scripts/Cores/Days/DaysCore.h"
#include "Scripts/Cores/Game/IGameAction.h"
#include "Scripts/Cores/Location/LocationManager.h"
#include "Scripts/Cores/Save/SaveUtility.h"
#include "Scripts/Cores/Settings/GameSettings.h"
#include "Scripts/Cores/Settings/GameSettingsCore.h"
#include "Scripts/UI/Credits/CreditsPanel.h"
#include "Scripts/UI/Credits/VersionsWidget.h"
#include "Scripts/UI/Dialogs/DialogTextField.h"
#include "Scripts/UI/Fader/FadePanel.h"
#include "Scripts/UI/HUD/MainHUD.h"
#include "Scripts/UI/Menu/GameMenuPanel.h"
#include "Scripts/UI/Menu/MainMenuPanel.h"
#include "Scripts/UI/Saves/SavePanel.h"
#include "Scripts/UI/Saves/SaveSlot.h"
#include "Scripts/UI/Settings/SettingsPanel.h"
#include "Scripts/UI/Shared/ErrorPanel.h"
#include "Tests/Play/GameTest.h"
#include "Tests/Support/FakePrograms.h"

namespace lk {

namespace {

class Shell : public GameTest {
 protected:
  /// Breaks one file that the start needs, and expects the game to quit with the file's error.
  void ExpectQuitWhenBroken(const char* broken) {
    MountFiles({{broken, "!Template\nName: Broken\nUIRect: {Sise: 1}"}});
    Start("launcher");
    // The panels that the first picture does not need are made over the next frames.
    WaitUntil([] { return Application::IsQuitting(); }, "the game to quit", 60);
    EXPECT_THAT(Application::QuitError(), testing::HasSubstr(Format("{}.yaml:3: UIRect has no field 'Sise'", broken)));
  }
};

std::string Location(GameCore& game) { return game.GetPart<LocationManager>()->ActiveLocationGuid(); }

TEST_F(Shell, DecliningTheAgeNoticeQuits) {
  Start("launcher");
  WaitUntilClickable("MessagePanel/Cancel");
  Screenshot("shell.age");
  Click("MessagePanel/Cancel");
  EXPECT_TRUE(Application::IsQuitting());
}

// The saves panel is not needed to reach play, so its error is shown in the error panel and logged
// once, and a new game can still be begun.
TEST_F(Shell, ABrokenScreenIsReportedAndTheRestOfTheGameStillWorks) {
  MountFiles({{"panel.saves", "!Template\nSavePanel: {_itemz: []}"}});
  Start("launcher");
  WaitForPanel<ErrorPanel>();
  EXPECT_TRUE(IsShown(Target::Containing("panel.saves.yaml:2: SavePanel has no field '_itemz'")));
  EXPECT_EQ(log.Take("SavePanel has no field"), 1);
  Screenshot("shell.broken_screen");
  Click("ErrorPanel/Close");
  Click("MessagePanel/Confirm");
  Settle();
  Click("MainMenuPanel/NewGame");
  WaitFor("Hud");
  EXPECT_FALSE(Application::IsQuitting());
}

// Two messages are expected: the error in the file itself, and the failed attempt to open the
// error panel that this file was to supply.
TEST_F(Shell, AnErrorThatTheErrorPanelCannotShowEndsTheGameWithIt) {
  ExpectQuitWhenBroken("panel.error");
  EXPECT_EQ(log.Take("UIRect has no field 'Sise'"), 1);
  EXPECT_EQ(log.Take("No page provides the panel ErrorPanel"), 1);
}

TEST_F(Shell, AnApplicationRootThatCannotBeBuiltEndsTheGameWithItsError) {
  ExpectQuitWhenBroken("core.services");
  EXPECT_EQ(log.Take("UIRect has no field 'Sise'"), 1);
}

TEST_F(Shell, TheMainMenuLeadsToItsScreens) {
  StartToMenu();
  EXPECT_FALSE(CanClick("Continue"));
  Press(Key::Escape);
  const AudioSource& effects = Get<AudioSource>("Services/Effects");
  const int sounds = effects.OneShotCount();
  Ui()->Open<MainMenuPanel>();
  EXPECT_EQ(effects.OneShotCount(), sounds) << "the menu comes back in silence";
  Ui()->Open<CreditsPanel>();
  EXPECT_EQ(effects.OneShotCount(), sounds + 1) << "the credits open with a sound";
  Press(Key::Escape);
  WaitUntilGone("CreditsPanel/Team");
  // The element type is spelled out as std::string because the picture names are made by adding it
  // to a literal, which two char pointers do not allow.
  for (const std::string language : {"english", "russian"}) {
    SetLanguage(language);
    Screenshot("shell.main_menu." + language);
    Click("MainMenuPanel/Credits");
    WaitFor("CreditsPanel/Team");
    Click("ThanksTab");
    EXPECT_FALSE(IsShown("CreditsPanel/Team"));
    Screenshot("shell.credits." + language);
    Press(Key::Escape);

    WaitFor(Loc("version_newest"));
    Click("Updates");
    WaitForPanel<NewVersionPanel>();
    Screenshot("shell.new_version." + language);
    Click("NewVersionPanel/Close");
    Seconds(0.3F);
  }
}

// The volume and the censorship are checked right after their clicks and again after a restart,
// which tells a setting that did not act from one that was not kept. The font size is checked only
// after the restart.
TEST_F(Shell, SettingsActAtOnceAndOutlastTheGame) {
  StartToMenu();
  Click("MainMenuPanel/Settings");
  WaitForPanel<SettingsPanel>();
  Screenshot("shell.settings.english");
  Click("GamePage/Music/Slider");
  EXPECT_EQ(App()->Settings()->MusicVolume(), 50);
  Click("GamePage/Censored");
  EXPECT_TRUE(App()->Settings()->IsCensored());
  Click("GamePage/Language");
  // This finds the choice by its words: a plain string target matches an object's name or a
  // label's whole text.
  Click("Русский");
  WaitFor("Настройки");
  Screenshot("shell.settings.russian");
  Click("TextTab");
  Click("TextTab");
  Click("TextPage/FontSize/Slider");
  Screenshot("shell.settings_text.russian");
  const DialogTextField& sample = Get<DialogTextField>("TextPage/Sample");
  // The sample has to reach its end before the button is clicked, or the check that it is not at
  // its end would pass without a new beginning.
  WaitUntil([&] { return sample.IsEnd(); }, "the sample's end");
  Click("TrySample");
  EXPECT_FALSE(sample.IsEnd()) << "the sample begins again";
  Press(Key::Escape);
  Seconds(0.3F);
  EXPECT_EQ(TextOf("MainMenuPanel/Version"), Format("версия {}", SystemInfo::Version()));

  RestartToMenu();
  WaitFor("Новая игра");
  EXPECT_EQ(App()->Settings()->MusicVolume(), 50);
  EXPECT_EQ(App()->Settings()->FontSize(), 35);
  EXPECT_TRUE(App()->Settings()->IsCensored());
}

// One save is made on the moor and another in the yard, so the location reached after a load tells
// which of them was used.
TEST_F(Shell, AGameIsSavedLeftAndTakenUpAgain) {
  StartToMenu();
  Click("NewGame");
  WaitFor(Loc("intro_1"));
  Seconds(3);
  Screenshot("shell.intro");
  Click("Fader/Curtain");
  WaitFor(Loc("intro_2"));
  Seconds(3);
  Press(Key::Enter);
  Settle();
  EXPECT_EQ(TextOf("Resources/Coin"), "10");
  Screenshot("shell.hud");

  Click("Buttons/Map");
  Settle();
  EXPECT_EQ(Location(*Game()), "location.moor");
  Press(Key::Escape);
  WaitForPanel<GameMenuPanel>();
  Screenshot("shell.game_menu");
  Click("GameMenuPanel/Save");
  WaitForPanel<SavePanel>();
  EXPECT_FALSE(IsShown("SavePanel/AutoTab") || IsShown("SavePanel/QuickTab") || IsShown("SavePanel/Import"))
      << "a save goes into a page of its own";
  Click("Page2");
  Click("Slot3");
  Frames();
  EXPECT_FALSE(Ui()->IsAnyOpen());
  // Both numbers count from zero, the slot before the page: Slot3 on Page2 gives 2 and 1.
  const auto slot = SaveUtility::GenerateDirectoryPath(SaveType::GameSave, 2, 1);
  EXPECT_NE(SaveUtility::GetSpriteByPath(slot), nullptr);

  GoTo("location.yard");
  QuickSave();
  // Sleeping moves the time on after the quick save, so the load has to bring back day 0 as well
  // as the yard.
  Click("Buttons/Sleep");
  Settle();
  EXPECT_EQ(TextOf("Day/Name"), "Morning");
  QuickLoad();
  EXPECT_EQ(Location(*Game()), "location.yard");
  EXPECT_EQ(Game()->GetPart<DaysCore>()->Days(), 0);

  Click("Buttons/Menu");
  Click("GameMenuPanel/MainMenu");
  Click("MessagePanel/Confirm");
  WaitUntilClickable("MainMenuPanel/Continue");
  Screenshot("shell.main_menu.continue");
  SetLanguage("russian");
  Resize(1024, 768);
  Screenshot("shell.main_menu.continue.russian.1024x768");
  Resize(1280, 720);
  SetLanguage("english");
  Press(Key::Enter);
  Settle();
  EXPECT_EQ(Location(*Game()), "location.yard") << "a returning player's Enter goes on with the game";

  SetLanguage("russian");
  Press(Key::Escape);
  WaitForPanel<GameMenuPanel>();
  Screenshot("shell.game_menu.russian");
  Click("GameMenuPanel/Load");
  WaitForPanel<SavePanel>();
  Screenshot("shell.saves.russian");
  // Draws the ten slots as a string, with a dot for an empty one and an x for a filled one. A save
  // in Slot3 alone reads "..x.......", so a failed comparison shows at once which slots differ.
  const auto filled = [] {
    std::string slots;
    for (int slot = 1; slot <= 10; ++slot) slots += IsShown(Format("Slot{}/Empty", slot)) ? '.' : 'x';
    return slots;
  };
  EXPECT_TRUE(Get<Toggle>("Page2").IsOn()) << "the page of the last save";
  EXPECT_EQ(filled(), "..x.......");
  for (const auto& [tab, type] : {std::pair("QuickTab", SaveType::Quick), std::pair("AutoTab", SaveType::Auto)}) {
    Click(tab);
    EXPECT_EQ(filled(), "x.........");
    EXPECT_EQ(Get<SaveSlot>("Slot1").Folder().parent_path(), SaveUtility::GetSaveFolder(type)) << tab;
  }
  Click("Page2");
  Click("Slot3");
  Settle();
  EXPECT_EQ(Location(*Game()), "location.moor");
}

// A key without a text shows as itself, so the curtain can be given any text to type.
TEST_F(Shell, AnIntroWithTagsIsTypedInPlace) {
  StartToMenu();
  const Ref<FadePanel> fader = App()->GetPart<FadePanel>();
  // Where each character begins.
  const auto places = [&] {
    std::vector<std::pair<float, float>> places;
    for (const CharacterBox& each : Get<Label>("Fader/Intro").Layout().Characters()) {
      places.emplace_back(each.Box.min.x, each.Box.max.y);
    }
    return places;
  };
  for (const auto& [language, text] :
       {std::pair{"english", "For a <b>hundred years</b> the lighthouse led <i>travellers</i> through the fog."},
        std::pair{"russian", "Сто лет <b>маяк на пустоши</b> выводил <i>путников</i> из тумана."}}) {
    SetLanguage(language);
    // Forget lets the fade and the typing run on by themselves, while the test steps through the
    // frames and looks at them half-way.
    fader->Open().Forget();
    fader->ShowIntro({text}).Forget();
    // The typing must still be going on after this time; a text already finished would only be
    // compared with itself.
    Seconds(0.7F);
    const auto typing = places();
    Screenshot(Format("shell.intro_tags.{}", language));
    WaitUntil([&] { return !Get<Label>("Fader/Caret").IsComponentEnabled(); }, "the typing to end");
    // Equal lists mean that the number of characters and their places were settled from the start,
    // so no word jumps to another line and no tag shifts the text while it is typed.
    EXPECT_EQ(places(), typing);
    Press(Key::Enter);
    fader->Close().Forget();
    Settle();
  }
  EXPECT_EQ(log.Take("Not have localization for key"), 4) << "both texts, in the language and in English";
}

TEST_F(Shell, SlotsAreOverwrittenAndDeletedOnlyAfterAQuestion) {
  StartFrom("preset.sandbox");
  const auto file = SaveUtility::GenerateDirectoryPath(SaveType::GameSave, 0, 0) / "save.gsv";
  Press(Key::Escape);
  Click("GameMenuPanel/Save");
  Click("Slot1");
  const std::string first = Files::Read(file);

  Press(Key::Escape);
  Click("GameMenuPanel/Save");
  Click("Slot1");
  Click("MessagePanel/Cancel");
  EXPECT_EQ(Files::Read(file), first);
  Screenshot("shell.saves.english");
  RightClick("Slot1");
  Click("MessagePanel/Confirm");
  EXPECT_FALSE(Files::IsFile(file));
  Click("Page2");
  Click("Page1");
  EXPECT_TRUE(IsShown("Slot1/Empty"));

  // A folder renamed by hand is listed in the first free slot, and deleted from there.
  const auto renamed = SaveUtility::GetSaveFolder(SaveType::GameSave) / "keepsake";
  Files::WriteAtomic(renamed / "save.gsv", first);
  // The panel is closed and opened again so that it lists the folder, which was written while it
  // was open.
  Click("SavePanel/Close");
  Click("GameMenuPanel/Save");
  RightClick("Slot1");
  Click("MessagePanel/Confirm");
  EXPECT_FALSE(Files::IsFolder(renamed));
}

TEST_F(Shell, NewGamePlusCarriesTheResourcesOver) {
  StartFrom("preset.sandbox");
  // Its task asks Mira for three glass, which the new game gives back.
  Serializer::FromYaml<std::shared_ptr<IGameAction>>("!StoryAction {_story: story.night_light}")->Invoke(*Game());
  const Ref<MainCore> old = App();
  Press(Key::Escape);
  Click("GameMenuPanel/NewGamePlus");
  Click("MessagePanel/Confirm");
  // A Ref turns false once its object is gone, so !old tells that the former game has been torn
  // down. App() is asked before Game(), since there may be a moment between the two games with
  // neither.
  WaitUntil([&] { return !old && App() && Game()->IsEnabled(); }, "the new game");
  Settle();
  EXPECT_EQ(Location(*Game()), "location.room");
  EXPECT_EQ(Held("resource.glass"), 53);
}

TEST_F(Shell, ASetUpGivesWayToNewGamePlusAndToTheMenu) {
  Launch("vault");
  Settle();
  Ref<MainCore> old = App();
  Click("Buttons/Menu");
  Click("GameMenuPanel/NewGamePlus");
  Click("MessagePanel/Confirm");
  WaitUntil([&] { return !old && App() && Game()->IsEnabled(); }, "the new game");
  Settle();
  EXPECT_EQ(Location(*Game()), "location.room");

  // The reference is empty after the first change of games, so it is taken anew. Otherwise !old
  // would hold at once and the wait below could end too early.
  old = App();
  Click("Buttons/Menu");
  Click("GameMenuPanel/MainMenu");
  Click("MessagePanel/Confirm");
  // No game is begun this time, so an open panel, not an enabled game, marks the end of the wait.
  WaitUntil([&] { return !old && App() && Ui()->IsAnyOpen(); }, "the first screen");
  Click("MessagePanel/Confirm");
  WaitForPanel<MainMenuPanel>();
}

}  // namespace

}  // namespace lk
