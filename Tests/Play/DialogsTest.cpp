/*
 * Plays the game's own dialogs and a few fixtures, and checks the panel together with the stories,
 * resources, history and saves that they touch. The base fixture reads the state straight from the
 * panel's components, while clicks and keys drive it from outside. Tests wait for a line's key
 * before they look at anything, because dialogs open and move on over several frames. Two derived
 * fixtures repeat one test body with parameters: one for moments at which to save and resume, one
 * for hero names in many scripts.
 */
#include <cstdlib>
#include <optional>

#include "Engine/Core/Utf8.h"
#include "Engine/Platform/Clipboard.h"
#include "Engine/Platform/Paths.h"
#include "Engine/Serialization/Serializer.h"
#include "Engine/Text/TextDirections.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Label.h"
#include "Scripts/Cores/Settings/GameSettings.h"
#include "Scripts/Dialogs/NpcSettings.h"
#include "Scripts/Framework/Tags/ScriptableTag.h"
#include "Scripts/GameSystems/CharsCore/CharactersCore.h"
#include "Scripts/GameSystems/StorySystem/StoryCore.h"
#include "Scripts/GameSystems/StorySystem/StoryTask.h"
#include "Scripts/UI/Dialogs/AnswerContainer.h"
#include "Scripts/UI/Dialogs/CharacterView.h"
#include "Scripts/UI/Dialogs/DialogSaveState.h"
#include "Scripts/UI/Dialogs/DialogTextField.h"
#include "Scripts/UI/Dialogs/DialogViewsController.h"
#include "Scripts/UI/Dialogs/SwitchingImage.h"
#include "Scripts/UI/History/HistoryPanel.h"
#include "Scripts/UI/Menu/GameMenuPanel.h"
#include "Scripts/UI/Settings/SettingsPanel.h"
#include "Scripts/UI/Shared/InputTextPanel.h"
#include "Tests/Play/WorldTest.h"

namespace lk {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class DialogPlay : public WorldTest {
 protected:
  // Searches below the dialog panel and includes inactive objects, so that the line and the stage
  // can also be read while the panel is closed.
  template <class T>
  static Ref<T> Piece() {
    return Ui()->GetPart<DialogPanel>()->Owner().GetComponentInChildren<T>(Search::IncludeInactive);
  }

  static bool IsTalking() { return Ui()->IsOpened<DialogPanel>(); }
  static bool IsAsked() { return Piece<AnswerContainer>()->IsAwaitAnswer(); }
  static std::string Line() { return Piece<DialogTextField>()->CurrentKey(); }
  static int Tag(const char* tag) { return Save()->Tags().GetTagValue(Asset<ScriptableTag>(tag)); }

  struct Portrait {
    std::string face;
    float scale = 0;
  };
  /// The face that the character's portrait shows, and how large its holder has grown.
  static Portrait PortraitOf(const std::string& character) {
    for (const auto& face : Piece<DialogViewsController>()->Owner().GetComponentsInChildren<SwitchingImage>()) {
      const std::string picture = face->Current().Guid();
      // Other images may switch too, so the object must be called "Face". The dot after the
      // character's name keeps "mira" from matching a picture such as "portrait.miranda.happy".
      // Without a match the result is an empty face and a scale of 0.
      if (face->Owner().Name() != "Face" || !picture.starts_with("portrait." + character + ".")) continue;
      return {picture, face->Owner().GetComponentInParent<CharacterView>()->ParentItem()->LocalScale().x};
    }
    return {};
  }

  /// Who is on the stage, with a star for the speaker.
  static std::vector<std::string> Stage() {
    std::vector<std::string> names;
    for (const auto& view : Piece<DialogViewsController>()->GetSaveStates()) {
      names.push_back(view.SpeakerGuid + (view.IsSpeak ? "*" : ""));
    }
    return names;
  }

  /// The slots of the portraits that are drawn, sorted, with "outside" for one that stands outside the row.
  static std::vector<std::string> Slots() {
    std::vector<std::string> slots;
    for (const Ref<ACharacterView>& view :
         Piece<DialogViewsController>()->Owner().GetComponentsInChildren<ACharacterView>()) {
      const Ref<SceneObject> slot = view->Owner().Parent()->Parent();
      // A view sits two levels below its slot. A slot counts by its name only while it hangs
      // directly under "Row".
      slots.push_back(slot->Parent()->Name() == "Row" ? slot->Name() : "outside");
    }
    // Sorting makes the result independent of the order in which the components are found; a full
    // row always reads Left, Middle, Right.
    std::ranges::sort(slots);
    return slots;
  }

  void WaitForLine(const std::string& key) {
    // The line can be read from a closed panel too, so the key alone would not prove that the
    // dialog is open. The key also serves as the description of the wait.
    WaitUntil([&] { return IsTalking() && Line() == key; }, key);
    Seconds(1);
  }

  void TalkTo(const std::string& character) {
    Catalog::Load<NpcSettings>("npc." + character).Interact(*Game());
    Seconds(1.5F);
  }
};

TEST_F(DialogPlay, AnAnswerIsChosenByMouseByNumberOrByArrows) {
  // With the arrows, the first Down selects the first answer and the next one the second, so two
  // presses match Digit2.
  const std::function<void()> waysToPickTheSecond[] = {[&] { Click(Loc("arrival_3")); }, [&] { Press(Key::Digit2); },
                                                       [&] {
                                                         Press(Key::Down);
                                                         Press(Key::Down);
                                                         Press(Key::Enter);
                                                       }};
  Launch("dialog");
  WaitForLine("arrival_1");
  EXPECT_EQ(TextOf("SpeakerName"), "?????");
  EXPECT_EQ(PortraitOf("odile").face, "portrait.odile.surprised");
  EXPECT_GT(PortraitOf("odile").scale, PortraitOf("keeper").scale) << "the speaker stands out";
  Screenshot("dialog.answers");
  int jokes = 0;
  for (const auto& pick : waysToPickTheSecond) {
    // Neither Space nor Digit3 may get past the question; only the pick below does.
    Press(Key::Space);
    Press(Key::Digit3);
    ASSERT_EQ(Line(), "arrival_1") << "only an answer moves on";
    pick();
    WaitForLine("arrival_5");
    // The three rounds share one save, so the tag goes on counting: 1, 2 and then 3.
    EXPECT_EQ(Tag("tag.performer"), ++jokes);
    EXPECT_EQ(TextOf("SpeakerName"), "Odile");
    // The dialog is cut off here and played from its start, so that the next way of picking meets
    // the same question.
    Ui()->Close<DialogPanel>();
    Seconds(0.5F);
    PlayScene("dialog.arrival");
    WaitForLine("arrival_1");
  }
  Press(Key::Digit1);
  WaitForLine("arrival_4");
  EXPECT_EQ(Tag("tag.achiever"), 1);
  EXPECT_EQ(PortraitOf("odile").face, "portrait.odile.happy");

  // The press that ends the dialog opens the name entry; held on, it repeats, and none of it is typed.
  Press(Key::Space);
  WaitForLine("arrival_6");
  KeyDown(Key::Space);
  const Ref<InputTextPanel> entry = WaitForPanel<InputTextPanel>();
  Type(" ");
  KeyUp(Key::Space);
  EXPECT_EQ(Get<InputField>("InputTextPanel/Field").Text(), "");
  Screenshot("dialog.name_entry");
  Type("   ");
  Press(Key::Enter);
  EXPECT_TRUE(entry->IsActive()) << "spaces are no name";
  // The blanks at both ends are dropped, so " Ada " is saved as "Ada".
  Type(" Ada ");
  Press(Key::Enter);
  WaitForLine("signed_1");
  EXPECT_EQ(Save()->GetSpecialWord("[hero_name]"), "Ada");
}

TEST_F(DialogPlay, SkippingStopsAtAnswersAndTheHistoryKeepsWhatWasSkipped) {
  StartFrom("preset.sandbox");
  SetLanguage("russian");
  PlayScene("dialog.mira_doubt");
  WaitForLine("mira_doubt_1");
  // The key is held for a fixed time here, longer than the lines before the question need, so
  // skipping has to stop there while Tab is still down.
  KeyDown(Key::Tab);
  Seconds(1.5F);
  KeyUp(Key::Tab);
  ASSERT_TRUE(IsAsked());
  Screenshot("dialog.answers.russian");
  Click(Loc("mira_doubt_3"));
  WaitForLine("mira_doubt_5");
  Screenshot("dialog.remembered");
  EXPECT_EQ(Game()->GetPart<CharactersCore>()->GetCharacterStateOrDefault("mira")->StoryValue(), 1);

  Click("Controls/History");
  WaitForPanel<HistoryPanel>();
  // The first two lines went by while Tab was held, and the third is still on screen; the history
  // has to show them all.
  for (const char* key : {"mira_doubt_1", "mira_doubt_2", "mira_doubt_5"}) {
    EXPECT_TRUE(IsShown(Target::Containing(Loc(key)))) << key;
  }
  Screenshot("dialog.history");
  Press(Key::Escape);
  WaitUntilClickable("Controls/HideText");
  Click("Controls/HideText");
  EXPECT_FALSE(IsShown("TextBox"));
  Press(Key::Space);
  EXPECT_EQ(Line(), "mira_doubt_5") << "the key only brings the text back";

  Click("Controls/Skip");
  WaitUntil([] { return !IsTalking(); }, "the rest to be skipped");
  // Skipping must not lose what the rest of the dialog sets off, here the start of a story.
  EXPECT_EQ(Game()->GetPart<StoryCore>()->GetStoryStage("story.mira_choice"), StoryStage::Active);
}

TEST_F(DialogPlay, MenusNestForgetSingleTalksAndChargeForQuests) {
  StartFrom("preset.sandbox");
  TalkTo("odile");
  // The info key names what is on screen, for whoever reports a mistake in it.
  Press(Key::F3);
  EXPECT_EQ(Clipboard::Text(), "menu.odile");
  Click(Loc("ask_questions"));
  Choose("ask_about_tobias");
  Press(Key::F3);
  EXPECT_EQ(Clipboard::Text(), "dialog.about_tobias");
  ReadTo("ask_about_warden");
  // The question about Tobias has been asked, so the menu no longer offers it when the dialog
  // returns there.
  EXPECT_FALSE(IsShown(Loc("ask_about_tobias")));
  // The first Escape leads from the questions back to Odile's main menu, the second one closes the
  // panel.
  Press(Key::Escape);
  WaitForLine("menu_odile");
  Press(Key::Escape);
  Settle();
  EXPECT_FALSE(Ui()->IsAnyOpen());

  const auto stories = Game()->GetPart<StoryCore>();
  const Asset<StoryTask> wiring("task.meet_mira");
  stories->StartTask(wiring);
  stories->CompleteTask(wiring);
  // This leaves two pieces of glass, one short of the price of three. The two pieces added further
  // down make four, so one is left once the quest is paid.
  Save()->Resources().ChangeResourceCount({Asset<ItemSettings>("resource.glass"), -48});
  TalkTo("mira");
  // The first talk with Mira is a dialog that has to be read through; her menu comes with the
  // second.
  ReadDialog();
  TalkTo("mira");
  Screenshot("dialog.menu");
  Choose("ask_mira_glass");
  ReadTo("ask_mira_night_light");
  EXPECT_FALSE(IsShown(Loc("ask_mira_glass")));
  Press(Key::Digit2);
  EXPECT_EQ(Line(), "menu_mira") << "two pieces of glass are not enough";
  Click(Loc("dialog_quit"));
  Settle();
  Screenshot("dialog.quests");

  Save()->Resources().ChangeResourceCount({Asset<ItemSettings>("resource.glass"), 2});
  TalkTo("mira");
  Choose("ask_mira_night_light");
  ReadTo("dialog_quit");
  EXPECT_EQ(Held("resource.glass"), 1);
  EXPECT_EQ(Held("resource.coin"), 65);
  EXPECT_EQ(stories->GetStoryStage("story.night_light"), StoryStage::Success);
}

TEST_F(DialogPlay, BramTakesTheTimberAtTheFirstTalkWhenItIsInHand) {
  StartFrom("preset.sandbox");
  const auto stories = Game()->GetPart<StoryCore>();
  // The earlier tasks are started and completed in code, so that the talk with Bram begins at the
  // point where he asks for timber.
  for (const char* task : {"task.arrive", "task.meet_mira"}) {
    stories->StartTask(Asset<StoryTask>(task));
    stories->CompleteTask(Asset<StoryTask>(task));
  }
  TalkTo("bram");
  Choose("meet_bram_2");
  Choose("ask_timber");
  // Waits for the task and not for a certain line, because what matters is that this same talk
  // completes it.
  ReadUntil([&] { return stories->GetTaskStage(Asset<StoryTask>("task.timber")) == StoryStage::Success; });
  EXPECT_EQ(Held("resource.timber"), 50 - 12);
}

TEST_F(DialogPlay, TheQuestBarFollowsAQuestThroughADayTimerToItsEnd) {
  StartFrom("preset.new_game");
  const auto stories = Game()->GetPart<StoryCore>();
  const auto isListed = [](const std::string& key) { return IsShown(Target::Containing(Loc(key))); };
  // Expects the task to be active already, since nothing in this test starts it: completing one
  // task has to bring on the next. It must be listed while active and gone from the bar two frames
  // after its completion.
  const auto finish = [&](const std::string& task) {
    EXPECT_EQ(stories->GetTaskStage(Asset<StoryTask>("task." + task)), StoryStage::Active) << task;
    EXPECT_TRUE(isListed("task_" + task)) << task;
    stories->CompleteTask(Asset<StoryTask>("task." + task));
    Frames(2);
    EXPECT_FALSE(isListed("task_" + task)) << task;
  };
  // The order is that of the quest. A task taken too early would fail the check that it is active.
  for (const char* task : {"arrive", "meet_mira", "timber", "hatch", "workshop"}) finish(task);

  EXPECT_TRUE(IsShown(Target::Containing("Nights to go: 1")));
  Screenshot("dialog.quests.timer");
  SetLanguage("russian");
  const std::string wait = Loc("hud_task_wait");
  // The text holds "{0}" where the number of nights goes, so only the part before it can be looked
  // for on screen.
  EXPECT_TRUE(isListed("story_light") && IsShown(Target::Containing(wait.substr(0, wait.find("{0}")))))
      << "the bar speaks the new language";
  Screenshot("dialog.quests.russian");
  SetLanguage("english");
  // A night in bed runs the timer out. The task "path", which is checked next, has to be active
  // after that.
  Click("Bed");
  Seconds(1);
  Settle();
  EXPECT_FALSE(IsShown(Target::Containing("Nights to go")));

  for (const char* task : {"path", "lens", "light"}) finish(task);
  EXPECT_FALSE(isListed("story_light"));
  EXPECT_FALSE(IsShown("ExpandQuests")) << "with nothing to list, the bar's button stands alone";
}

TEST_F(DialogPlay, MiraAnswersOnceTheLensIsHomeAndRemembersTheAdvice) {
  StartFrom("preset.sandbox");
  const auto stories = Game()->GetPart<StoryCore>();
  Game()->GetPart<CharactersCore>()->AddCharacter(Asset<CharacterSettings>("mira"));
  PlayScene("dialog.mira_doubt");
  // This is the advice that Mira remembers: because of it her later talk does not offer
  // mira_decides_2.
  Choose("mira_doubt_4");
  ReadDialog();
  // The talk in which Mira decides comes once this task is complete, so it is finished in code
  // before she is clicked.
  stories->StartTask(Asset<StoryTask>("task.lens"));
  stories->CompleteTask(Asset<StoryTask>("task.lens"));

  Click("Mira");
  ReadTo("mira_decides_3");
  EXPECT_FALSE(IsShown(Loc("mira_decides_2"))) << "she was told to go";
  EXPECT_EQ(stories->GetStoryStage("story.mira_choice"), StoryStage::Success);
  Click(Loc("mira_decides_3"));
  ReadUntil([] { return Line() == "lens_home_1"; });
}

TEST_F(DialogPlay, CirclesOfBranchesAndOfMenusComeToAnEnd) {
  StartFrom("preset.sandbox");
  // The menu is opened directly on the panel, with no character in between. It must come up
  // although its links form a loop, leave out the answer that leads into it and still let the
  // player quit.
  Ui()->Open<DialogPanel>({.CurrentLayer = Asset<DialogLayer>("fixture.menu.loop")});
  WaitForLine("menu_odile");
  EXPECT_FALSE(IsShown(Loc("ask_questions")));
  Click(Loc("dialog_quit"));
  Settle();

  PlayScene("fixture.dialog.circle");
  // A circle of branches has no line to stop at. The dialog has to close by itself and log the
  // error once.
  WaitUntil([] { return !IsTalking(); }, "the dialog to end");
  EXPECT_EQ(log.Take("branches lead to each other"), 1);
}

TEST_F(DialogPlay, ANewcomerToAFullStageTakesTheSlotThatALeaverFrees) {
  StartFrom("preset.sandbox");
  PlayScene("fixture.dialog.crowd");
  WaitForLine("bram_busy_1");
  EXPECT_THAT(Slots(), ElementsAre("Left", "Middle", "Right"));
  // Mira joins on the first step and Bram on the second, when the keeper has left. The portraits
  // must fill three different slots after both: two in one slot would repeat a name, and one that
  // found no place would read "outside".
  for (const auto& [line, stage, language] :
       {std::tuple{"mira_busy_1", std::vector<std::string>{"keeper", "odile", "mira*"}, "english"},
        std::tuple{"about_bog_1", std::vector<std::string>{"bram*", "mira", "odile"}, "russian"}}) {
    SetLanguage(language);
    Press(Key::Space);
    WaitForLine(line);
    EXPECT_EQ(Stage(), stage);
    EXPECT_THAT(Slots(), ElementsAre("Left", "Middle", "Right"));
    Screenshot(Format("dialog.crowd.{}", language));
  }
}

TEST_F(DialogPlay, ALongRussianLineIsPagedWholeAtEitherEndOfTheFontSizes) {
  // Pages break at blanks and line ends, which may be dropped there, so the texts are compared
  // without them.
  const auto letters = [](std::string text) {
    std::erase_if(text, [](char c) { return c == ' ' || c == '\n'; });
    return text;
  };
  StartFrom("preset.sandbox");
  SetLanguage("russian");
  std::vector<int> pageCounts;
  for (const int size : {26, 44}) {
    App()->Settings()->SetFontSize(size);
    PlayScene("fixture.dialog.long");
    WaitForLine("letter_tobias");
    std::string read;
    int pages = 0;
    // The count goes up before a page is read, so at the break it equals the pages shown. The
    // limit of 20 ends the loop if the answers never come.
    while (++pages < 20) {
      Seconds(3);
      read += TextOf("TextBox/Line");
      Screenshot(Format("dialog.page.{}.{}", size, pages));
      // The two must differ: a page has either the sign for a next page or the answers, never both
      // or neither.
      EXPECT_NE(IsShown("NextPage"), IsAsked()) << "the answers come with the last page";
      if (IsAsked()) break;
      Press(Key::Space);
    }
    EXPECT_EQ(letters(read), letters(Loc("letter_tobias")));
    pageCounts.push_back(pages);

    // The settings on top of the dialog leave the page where the player had turned it.
    const std::string lastPage = TextOf("TextBox/Line");
    Press(Key::Escape);
    WaitForPanel<GameMenuPanel>();
    Click("GameMenuPanel/Settings");
    WaitForPanel<SettingsPanel>();
    // The first Escape closes the settings and the second the game menu below them, which uncovers
    // the dialog.
    Press(Key::Escape);
    Press(Key::Escape);
    Seconds(1);
    EXPECT_EQ(TextOf("TextBox/Line"), lastPage);
    EXPECT_FALSE(IsShown("NextPage"));
    Screenshot(Format("dialog.after_settings.{}", size));
    Press(Key::Digit1);
    Settle();
  }
  // Even the smallest letters need more than one page, or the test would not turn any; the largest
  // must need more still.
  EXPECT_GT(pageCounts[0], 1);
  EXPECT_GT(pageCounts[1], pageCounts[0]);
}

TEST_F(DialogPlay, ASaveOfRemovedContentFallsBackOrCloses) {
  struct Case {
    const char* saved;
    /// Empty when the panel must close.
    const char* line;
    std::vector<std::string> stage;
  };
  // In turn: a missing dialog falls back to the saved menu; a missing branch closes the panel; so
  // does a phrase index of 7 in the branch "sign"; a missing speaker is left out and the star
  // passes to odile; a missing dialog without a menu closes the panel.
  const Case cases[] = {
      {R"({"ActiveDialogRef": "gone", "ActiveLayerRef": "menu.bram"})", "menu_bram", {"keeper", "bram*"}},
      {R"({"ActiveDialogRef": "dialog.arrival", "BranchKey": "gone"})", "", {}},
      {R"({"ActiveDialogRef": "dialog.arrival", "BranchKey": "sign", "PhraseIndex": 7})", "", {}},
      {R"({"ActiveDialogRef": "dialog.arrival", "BranchKey": "sign", "ActiveCharacterRef": "gone",
           "Speakers": [{"SpeakerGuid": "gone", "IsSpeak": true}, {"SpeakerGuid": "odile"}]})",
       "arrival_6",
       {"odile*"}},
      {R"({"ActiveDialogRef": "gone"})", "", {}}};
  StartFrom("preset.sandbox");
  for (const Case& each : cases) {
    SCOPED_TRACE(each.saved);
    const auto state = std::make_shared<DialogSaveState>();
    Serializer::FromJsonOver(each.saved, *state);
    state->LoadState(Game()).Forget();
    Seconds(2);
    // An empty string starts with its terminating zero, so this compares "a line is expected" with
    // "the panel is open".
    ASSERT_EQ(IsTalking(), *each.line != 0);
    // This also holds for a closed panel: the text field and the stage must be empty then and not
    // keep what the case before had shown.
    EXPECT_EQ(Line(), each.line);
    EXPECT_EQ(Stage(), each.stage);
    // Closes the panel between cases, so that an open one in the next round can only come from
    // that round's state.
    if (IsTalking()) Ui()->Close<DialogPanel>();
    Seconds(1);
  }
  EXPECT_EQ(log.Take("Loaded panel state is invalid"), 1);
}

TEST_F(DialogPlay, ASavedDialogWhoseFileIsBrokenNamesTheFileAndLine) {
  // The third line of this file holds a key that the dialog settings do not have. The error shown
  // must point to it, as "dialog.broken.yaml:3", and quote the key.
  MountFiles({{"dialog.broken", "!DialogSettings\n_speakers: [keeper]\n_fistBranch: {}"}});
  StartFrom("preset.sandbox");
  const auto state = std::make_shared<DialogSaveState>();
  Serializer::FromJsonOver(R"({"ActiveDialogRef": "dialog.broken"})", *state);
  state->LoadState(Game()).Forget();
  WaitFor(Target::Containing("dialog.broken.yaml:3"));
  EXPECT_TRUE(IsShown(Target::Containing("_fistBranch")));
  Seconds(1);
  Screenshot("dialog.broken_file");
  EXPECT_EQ(log.Take("Loaded panel state is invalid"), 1);
  // Takes the messages about the key out of the log as well; their number is left open.
  log.Take("_fistBranch");
}

// One point in the conversation with Odile at which the game is saved. A null answer means that no
// question may be open there.
struct Moment {
  const char* name;
  const char* line;
  /// An answer that must be on offer, if any.
  const char* answer;
};

// GoogleTest finds this overload by argument type and prints the name in place of the raw bytes.
void PrintTo(const Moment& moment, std::ostream* out) { *out << moment.name; }

class DialogSave : public DialogPlay, public testing::WithParamInterface<Moment> {
 protected:
  // Loads the quick save and compares the panel with the moment. It needs a quick save to exist,
  // made by this process or by the one before it.
  void LoadAndExpectTheMoment() {
    const Ref<GameSave> before = Save();
    Press(Key::F9);
    WaitUntil([&] { return Save() != before && Game()->IsEnabled(); }, "the quick save to load");
    WaitForLine(GetParam().line);
    EXPECT_THAT(Stage(), ElementsAre("keeper", "odile*"));
    // Checks both ways: a question must be open where the moment names an answer, and none where
    // it does not.
    EXPECT_EQ(IsAsked(), GetParam().answer != nullptr);
    if (GetParam().answer) WaitUntilClickable(Loc(GetParam().answer));
  }

  // Plays forward and stops at the first line that matches. arrival_1 comes up right after the
  // talk begins, arrival_5 after the second answer. For the menu the dialog is closed and Odile is
  // addressed again, since her second talk opens the menu that leads to the questions.
  void GoToTheMoment() {
    StartFrom("preset.new_game");
    TalkTo("odile");
    if (Line() == GetParam().line) return;
    Press(Key::Digit2);
    WaitForLine("arrival_5");
    if (Line() == GetParam().line) return;
    Ui()->Close<DialogPanel>();
    Settle();
    TalkTo("odile");
    Click(Loc("ask_questions"));
  }
};

TEST_P(DialogSave, ResumesThereAlsoInANewProcess) {
  // The body runs twice. The first process plays, saves, loads and then starts the test again; the
  // second one enters this branch and does nothing but load that save.
  if (TakeOverFromFirstProcess()) {
    // The new process starts from another preset than the one that was saved, so the moment can
    // only come from the loaded file.
    StartFrom("preset.sandbox");
    LoadAndExpectTheMoment();
    return;
  }
  GoToTheMoment();
  WaitForLine(GetParam().line);
  QuickSave();
  LoadAndExpectTheMoment();
  RunAgainInANewProcess();
}

INSTANTIATE_TEST_SUITE_P(Moments, DialogSave,
                         testing::Values(Moment{"OnAnswers", "arrival_1", "arrival_2"},
                                         Moment{"OnAPhrase", "arrival_5", nullptr},
                                         Moment{"InAMenu", "menu_odile_questions", "ask_about_warden"}));

// A name as the player types it, together with what the game is expected to keep of it.
struct HeroName {
  const char* name;
  std::string text;
  /// What is kept of it, when that is not all.
  std::optional<std::string> kept;

  // Without a separate kept form the typed text itself is expected, which covers the names that
  // must pass unchanged.
  const std::string& Kept() const { return kept ? *kept : text; }
};

// Puts count copies of the second text after the first: "a", "b" and 3 give "abbb", and an empty
// first text leaves just the copies.
std::string Repeated(std::string_view first, std::string_view each, int count) {
  std::string text(first);
  for (int index = 0; index < count; ++index) text += each;
  return text;
}

void PrintTo(const HeroName& name, std::ostream* out) { *out << name.name; }

class NameOfAnyScript : public DialogPlay, public testing::WithParamInterface<HeroName> {
 protected:
  /// The line that greets the keeper by name, split around the name.
  static std::pair<std::string, std::string> Greeting() {
    const std::string line = Loc("wires_mended_1");
    const size_t at = line.find("[hero_name]");
    return {line.substr(0, at), line.substr(at + std::string_view("[hero_name]").size())};
  }

  /// Shows the greeting with the name in it, and the words around the name read left to right as they were written.
  void ExpectTheGreeting(const std::string& shot) {
    const auto [before, after] = Greeting();
    const Target line = Target::Containing(before);
    EXPECT_TRUE(IsShown(line));
    EXPECT_THAT(TextOf(line), HasSubstr(GetParam().Kept()));
    // Directions are found per code point, so the text is decoded first; counting bytes would miss
    // the borders of the name in Cyrillic lines.
    const std::u32string shown = Utf8::Decode(Get<Label>(line).Text());
    std::vector<uint8_t> levels;
    TextDirections::Find(shown, TextDirections::Paragraph::LeftToRight, levels);
    // Makes sure that there is one level for each code point, since the check below counts back
    // from the end.
    levels.resize(shown.size());
    const size_t tail = Utf8::Length(after);
    // Level 0 is plain left to right. Just the words before and after the name are checked, as an
    // Arabic or Hebrew name rightly has other levels. A control character that leaked out of the
    // name would show in the words after it.
    EXPECT_TRUE(std::all_of(levels.begin(), levels.begin() + static_cast<ptrdiff_t>(Utf8::Length(before)),
                            [](uint8_t level) { return level == 0; }));
    EXPECT_TRUE(std::all_of(levels.end() - static_cast<ptrdiff_t>(tail), levels.end(), [](uint8_t level) {
      return level == 0;
    })) << "the end of the line reads the other way";
    Screenshot(shot);
  }
};

TEST_P(NameOfAnyScript, IsTypedSavedLoadedAndShownAsItIs) {
  const std::string shot = std::string("name.") + GetParam().name;
  StartFrom("preset.sandbox");
  // Opens the name entry as a dialog action would. When the name is confirmed, the dialog with the
  // greeting follows.
  Do("!OpenInputPanel {_key: '[hero_name]', _header: arrival_name, _nextDialog: dialog.wires_mended}");
  WaitForPanel<InputTextPanel>();
  Type(GetParam().text);
  Screenshot(shot + ".typed");
  Press(Key::Enter);
  WaitFor(Target::Containing(Greeting().first));
  ReadDialog();

  // The name now has to come from the save on disk and not from memory.
  RestartAndContinue();
  EXPECT_EQ(Save()->GetSpecialWord("[hero_name]"), GetParam().Kept());
  for (const std::string language : {"english", "russian"}) {
    SetLanguage(language);
    Do("!StartGameScene {_dialog: dialog.after_letter}");
    WaitForLine("after_letter_1");
    EXPECT_THAT(TextOf("DialogPanel/SpeakerName"), HasSubstr(GetParam().Kept())) << "the keeper's plate";
    Screenshot(shot + ".plate." + language);
    Ui()->Close<DialogPanel>();
    Settle();
    Do("!StartGameScene {_dialog: dialog.wires_mended}");
    WaitForLine("wires_mended_1");
    ExpectTheGreeting(shot + ".dialog." + language);
    // The history shows the same greeting in a label of its own, so the name and the directions
    // around it are checked there again.
    Click("Controls/History");
    WaitForPanel<HistoryPanel>();
    ExpectTheGreeting(shot + ".history." + language);
    Press(Key::Escape);
    ReadDialog();
  }
}

// Two arguments mean that the name is kept as typed; a third gives what is left of it. The last
// three names show the limit for a single character, 12 code points: 400 jamo shrink to 12, and an
// "a" with 300 accents becomes one composed letter with 11 more. The joined people stop at 1 + 5 *
// 2 = 11, because the twelfth code point would be a joiner with nothing to join.
INSTANTIATE_TEST_SUITE_P(
    Names, NameOfAnyScript,
    testing::Values(HeroName{"Flag", "\U0001F1FA\U0001F1F8"},
                    HeroName{"JoinedFamily", "\U0001F468\u200D\U0001F469\u200D\U0001F467"},
                    HeroName{"Chinese", "李小龙"},
                    // Kept composed, as the fonts have it.
                    HeroName{"CombiningMarks", "Ame\u0301lie Zoe\u0308", "Am\u00E9lie Zo\u00EB"},
                    HeroName{"ConjoiningJamo", "\u1112\u1161\u11AB\u1100\u1173\u11AF", "한글"},
                    HeroName{"Arabic", "ليلى"}, HeroName{"Hebrew", "יעל"}, HeroName{"Thai", "สมชาย"},
                    HeroName{"Devanagari", "प्रिया"}, HeroName{"Keycaps", "1\uFE0F\u20E3#\uFE0F\u20E3*\uFE0F\u20E3 Kai"},
                    // Nothing that the player types turns the line around it, ends the
                    // isolate that sets it apart or breaks the line.
                    HeroName{"Override", "Rob\u202Ein", "Robin"}, HeroName{"Embedding", "Rob\u202Bin", "Robin"},
                    HeroName{"ClosedIsolate", "Ann\u2069\u202EX", "AnnX"},
                    HeroName{"Separators", "Ann\u2028Lee\u2029Jo", "AnnLeeJo"},
                    // A name may read like the tag that stands for it.
                    HeroName{"LikeItsTag", "[hero_name]"},
                    // One character of hundreds of code points would run past every box.
                    HeroName{"JoinedWithoutEnd", Repeated("\U0001F468", "\u200D\U0001F468", 60),
                             Repeated("\U0001F468", "\u200D\U0001F468", 5)},
                    HeroName{"Jamo", Repeated("", "\u1100", 400), Repeated("", "\u1100", 12)},
                    HeroName{"Marks", Repeated("a", "\u0301", 300), Repeated("\u00E1", "\u0301", 11)}));

}  // namespace
}  // namespace lk
