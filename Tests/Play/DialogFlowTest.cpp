/*
 * Plays dialogs from start to close and checks their lines, answers, pages and names, and how they
 * stand up to saving, loading and changed settings. Most tests mount a small dialog as text, start
 * it with Play, step through it with keys or clicks and wait for the panel to close; others use
 * the fixture's own dialogs. Errors that a test provokes are taken out of the log by their text.
 */
#include <gmock/gmock.h>

#include <sstream>

#include "Engine/UI/Label.h"
#include "Scripts/Cores/Settings/GameSettings.h"
#include "Scripts/UI/Dialogs/DialogPanel.h"
#include "Scripts/UI/History/HistoryPanel.h"
#include "Scripts/UI/Shared/ErrorPanel.h"
#include "Scripts/UI/Shared/MailPanel.h"
#include "Tests/Play/NarrativeTest.h"
#include "Tests/Play/Sight.h"

namespace lk {
namespace {

class DialogFlow : public NarrativeTest {
 protected:
  // Saves and loads at whatever moment the dialog is in. The load is known to be done when Save()
  // gives another object than before and the game is enabled again, so a save fetched earlier must
  // not be used afterwards.
  void SaveAndReload() {
    QuickSave();
    const Ref<GameSave> before = Save();
    Press(Key::F9);
    WaitUntil([&] { return Save() != before && Game()->IsEnabled(); }, "the quick save to load");
    Seconds(2);
  }
};

TEST_F(DialogFlow, ABrokenDialogEndsWithAnError) {
  MountFiles({
      {"lost", "!DialogSettings {_firstBranch: {_nextBranch: x}, _endActions: [!TagAction {_tag: mark}]}"},
      {"loop",
       "!DialogSettings {_firstBranch: {_nextBranch: a}, _endActions: [!TagAction {_tag: mark}], _branches: "
       "[{_key: a, _nextBranch: b}, {_key: b, _nextBranch: a, _phrases: [{_text: Hm, _options: [Answers]}]}]}"},
      {"echo", "!DialogSettings {_nextDialog: {_nextDialog: echo}}"},
  });
  // The first names a branch that does not exist. The second circles between a and b, whose one
  // phrase offers answers but has none, and the third names itself as the next, so neither ever
  // finds a phrase.
  for (const auto& [dialog, error] : {std::pair{"lost", "not found branch with name x"},
                                      {"loop", "no phrase to show"},
                                      {"echo", "no phrase to show"}}) {
    Play(dialog);
    WaitUntilClosed();
    EXPECT_EQ(log.Take(error), 1) << dialog;
  }
  // The first two dialogs carry the end action and the third has none, so 2 means that each ran it
  // once in spite of its error.
  EXPECT_TRUE(Holds("!TagCondition {_tag: mark, _logic: Equals, _value: 2}"));
}

TEST_F(DialogFlow, APauseIgnoresInputAndAnEndActionMayStartTheSameDialogAgain) {
  MountFiles({{"again",
               "!DialogSettings {_firstBranch: {_phrases: [{_phraseDuration: 2}, {_text: Again}]}, "
               "_endActions: [!StartGameScene {_dialog: again}]}"}});
  Play("again");
  // Play is called once, so the second round comes from the end action alone. Space falls in the
  // middle of the 2 second pause and must neither cut it short nor bring up the text box.
  for (int round = 0; round < 2; ++round) {
    Seconds(1);
    Press(Key::Space);
    EXPECT_FALSE(IsShown("DialogPanel/TextBox"));
    Pass("Again");
  }
}

TEST_F(DialogFlow, ThePlayerCanLeaveWhenNothingTakesOver) {
  MountFiles(
      {{"void", "!DialogSettings {_firstBranch: {_phrases: [{_text: Last}]}, _endActions: [!StartGameScene {}]}"}});
  Play("void");
  Pass("Last");
  EXPECT_EQ(log.Take("Try start Null dialog"), 1);
  WaitForPanel<ErrorPanel>()->Close();
  Seconds(2);
  // The end action named no dialog, so the panel stays open with nothing to follow it, and Next
  // has to close it.
  ASSERT_TRUE(Ui()->IsOpened<DialogPanel>());
  Click("DialogPanel/Next");
  WaitUntilClosed();
}

TEST_F(DialogFlow, ALongRussianLinePagesAtEveryFontSizeAndItsAnswersWaitForTheLastPage) {
  std::string words;
  for (int i = 0; i < 14; ++i) words += "Туман съедает тропу, ёлки и эхо, а фонарь всё горит. ";
  // The name stands at both ends, [x] is no known word and must stay as written, and the colour
  // opens on the first page and closes on the last.
  MountFiles({{"long",
               "!DialogSettings {_firstBranch: {_phrases: [{_options: [Answers], _answers: [{_text: Да}], "
               "_speaker: mira, _text: '[hero_name], [x]! <color=#FDA012>" +
                   words + "</color>[hero_name]'}]}}"}});
  Save()->AddSpecialWord("[hero_name]", "Юля");

  for (const int fontSize : {26, 44}) {
    App()->Settings()->SetFontSize(fontSize);
    Play("long");
    Seconds(1);
    const Label& label = Get<Label>("DialogPanel/Line");
    std::string read = Sight::Readable(label.Layout());
    EXPECT_TRUE(Answers().empty() && IsShown("NextPage"));
    Screenshot(Format("dialog_long_{}", fontSize));
    // The bound of 20 ends the loop if the answers never come. Later pages start inside the
    // coloured part, so their text must open the colour again.
    for (int page = 1; page < 20 && Answers().empty(); ++page) {
      Press(Key::Space);
      Seconds(0.5F);
      EXPECT_EQ(label.PageCount(), 1);
      EXPECT_THAT(label.Text(), testing::StartsWith("<color=#FDA012>"));
      read += Sight::Readable(label.Layout());
    }
    // The pages put together must give the whole text, with nothing lost or shown twice where they
    // break.
    EXPECT_EQ(read, "Юля, [x]! " + words + "Юля");
    EXPECT_FALSE(IsShown("NextPage"));
    Click("Да");
    WaitUntilClosed();
  }
}

TEST_F(DialogFlow, ANewFontSizeKeepsThePageOfTheWordsBeingRead) {
  constexpr int kWords = 240;
  std::string line;
  for (int i = 1; i <= kWords; ++i) line += Format("тропа{} ", i);
  MountFiles({{"numbered", "!DialogSettings {_firstBranch: {_phrases: [{_speaker: mira, _text: '" + line + "'}]}}"}});
  // Cuts by bytes, as size() and substr both count them: тропа17 gives 17.
  const auto number = [](const std::string& word) { return std::stoi(word.substr(std::string("тропа").size())); };
  const auto shownNumbers = [&] {
    std::vector<int> numbers;
    std::istringstream page(Get<Label>("DialogPanel/Line").Layout().PlainText());
    for (std::string word; page >> word;) numbers.push_back(number(word));
    return numbers;
  };

  for (const auto& [from, to] : {std::pair{26, 44}, std::pair{44, 26}}) {
    SCOPED_TRACE(Format("{} to {}", from, to));
    App()->Settings()->SetFontSize(from);
    Play("numbered");
    for (int turn = 0; turn < 2; ++turn) {
      Seconds(1);
      Press(Key::Space);
    }
    Seconds(1);
    ASSERT_TRUE(IsShown("NextPage")) << "a middle page";
    const int firstShown = shownNumbers().front();

    // As the settings' slider passes every size on its way.
    for (int size = from; size != to;) {
      // Every step lays the line out again, so a page that slipped a little each time would have
      // lost firstShown by the end.
      size += to > from ? 1 : -1;
      App()->Settings()->SetFontSize(size);
      Frames();
    }
    Seconds(1);
    std::vector<int> read = shownNumbers();
    EXPECT_THAT(read, testing::Contains(firstShown));
    Screenshot(Format("dialog.font_{}_to_{}", from, to));
    while (IsShown("NextPage")) {
      Press(Key::Space);
      Seconds(1);
      std::ranges::copy(shownNumbers(), std::back_inserter(read));
    }
    EXPECT_EQ(read.back(), kWords);
    // From word 81, for example, the pages must give 240 - 81 + 1 = 160 numbers; a word left out
    // or repeated would change that count.
    EXPECT_EQ(read.back() - read.front() + 1, std::ssize(read)) << "no word is skipped";
    Press(Key::Space);
    WaitUntilClosed();
  }
}

TEST_F(DialogFlow, ANewLanguageShowsAtOnceInTheLineTheNameAndTheAnswers) {
  MountFiles({{"asked",
               "!DialogSettings {_speakers: [mira], _firstBranch: {_phrases: [{_speaker: mira, _text: arrival_1, "
               "_options: [Answers], _answers: [{_text: arrival_2}, {_text: arrival_3}]}]}}"}});
  // Without this the plate would hide the name behind question marks, as it does in the fixture's
  // own dialog below.
  Do("!OpenCharacterName {_settings: mira}");
  Play("asked");
  Hear(Loc("arrival_1"));
  for (const char* language : {"russian", "english"}) {
    SetLanguage(language);
    EXPECT_EQ(Line(), Loc("arrival_1")) << language;
    EXPECT_EQ(TextOf("SpeakerName"), Loc("character_mira")) << language;
    EXPECT_EQ(Answers(), Texts({Loc("arrival_2"), Loc("arrival_3")})) << language;
    Seconds(1);
    Screenshot(Format("dialog.language.{}", language));
  }
  Press(Key::Digit1);
  WaitUntilClosed();

  TalkTo("npc");
  Hear("Yes?");
  SetLanguage("russian");
  EXPECT_EQ(Answers().back(), Loc("dialog_quit"));
}

TEST_F(DialogFlow, ATypedNameShowsAsTypedInTheLineOnThePlateAndInTheHistory) {
  MountFiles(
      {{"named",
        "!DialogSettings {_speakers: [odile, keeper], _startSpeakers: [{Speaker: keeper}, {Speaker: odile}], "
        "_firstBranch: {_phrases: [{_speaker: odile, _text: signed_1}, {_speaker: keeper, _text: after_letter_1}]}}"}});
  const std::pair<const char*, const char*> cases[] = {
      {"<b>x</b>", "english"}, {"<color=#FF0000>Rob", "russian"}, {"<b>Robin</b><i>x", "english"}};
  for (const auto& [name, language] : cases) {
    Save()->AddSpecialWord("[hero_name]", name);
    // Takes the name through a save file, so that its tags must survive that as well.
    SaveAndReload();
    SetLanguage(language);
    Play("named");
    // Puts the name in place of the first 11 bytes, so the line has to begin with [hero_name] in
    // both languages.
    const std::string line = Loc("signed_1").replace(0, std::string_view("[hero_name]").size(), name);
    WaitFor(line);
    Seconds(1);
    Screenshot(Format("dialog.typed_name.{}", language));
    Press(Key::Space);
    WaitFor(Loc("after_letter_1"));
    Seconds(1);
    EXPECT_EQ(Sight::Readable(Get<Label>("DialogPanel/SpeakerName").Layout()), name);
    Screenshot(Format("dialog.typed_name_plate.{}", language));

    Click("Controls/History");
    WaitForPanel<HistoryPanel>();
    EXPECT_TRUE(IsShown(line)) << name;
    EXPECT_TRUE(IsShown(std::string(name) + ":")) << name;
    Screenshot(Format("dialog.typed_name_history.{}", language));
    Press(Key::Escape);
    Seconds(1);
    Press(Key::Space);
    WaitUntilClosed();
  }
}

// One that reads right to left after its first word keeps as much as fits too, its first letters at the right.
TEST_F(DialogFlow, ANameOfAnyLengthKeepsToItsPlate) {
  MountFiles(
      {{"plate", "!DialogSettings {_speakers: [keeper], _firstBranch: {_phrases: [{_speaker: keeper, _text: Hm}]}}"}});
  const std::pair<std::string_view, std::string_view> names[] = {{"Robin of the Long Moor ", "long_name"},
                                                                 {"Jo שומר המגדלור ", "long_right_to_left_name"}};
  for (const auto& [words, shot] : names) {
    std::string name;
    while (name.size() < 10'000) name += words;
    Save()->AddSpecialWord("[hero_name]", name);
    Play("plate");
    WaitFor("Hm");
    Seconds(1);
    const Label& plate = Get<Label>("DialogPanel/SpeakerName");
    EXPECT_THAT(Sight::Readable(plate.Layout()), testing::StartsWith(words.substr(0, words.find(' '))));
    EXPECT_THAT(plate.Layout().PlainText(), testing::EndsWith("…"));
    EXPECT_GT(plate.Layout().RenderedSize().x, 600) << "as much as fits";
    EXPECT_LE(UIRect::Of(*Find("DialogPanel/NamePlate")).Width(), 960);
    // The cut name is still reported as overflowing, and nothing else in the panel may be.
    EXPECT_THAT(OverflowingLabels(), testing::ElementsAre(testing::HasSubstr("SpeakerName")));
    Driver::Screenshot(Format("dialog.{}", shot));
    Ui()->Close<DialogPanel>();
    Settle();
  }
  log.Take("Not have localization for key Hm");
}

TEST_F(DialogFlow, AnswersTakeNoKeysWhileHiddenOrCovered) {
  Play("talk");
  Pass("Hello");
  Hear("Which way?");
  Click("HideText");
  Press(Key::Digit1);
  Press(Key::Down);
  EXPECT_FALSE(IsShown("Stay"));
  Click("DialogPanel/Next");
  Click("Controls/History");
  WaitForPanel<HistoryPanel>();
  // Digit1, Down and Enter would choose an answer if they got past the history. Escape comes last
  // because it closes it.
  for (const Key key : {Key::Digit1, Key::Down, Key::Enter, Key::Escape}) Press(key);
  Hear("Which way?");
  EXPECT_EQ(Answers(), Texts({"Left", "Locked", "Stay", "Leave"}));

  // Nor does an answer that was selected before it was covered.
  Press(Key::Down);
  // Opened by a call and not by a click, so that the pointer plays no part in what stays selected.
  Ui()->Open<HistoryPanel>();
  WaitForPanel<HistoryPanel>();
  for (const Key key : {Key::Enter, Key::Escape}) Press(key);
  Hear("Which way?");
  for (const Key key : {Key::Down, Key::Enter}) Press(key);
  Hear("Me too");
}

TEST_F(DialogFlow, AMenuComesBackAndItsDialogsStillReturnToIt) {
  TalkTo("npc");
  Hear("Yes?");
  Click("Once");
  Hear("Short");
  // Saved inside the dialog that the menu led to, so the save has to remember the way back. The
  // later reload is made in the menu itself, where the used answer must still be gone.
  SaveAndReload();
  Pass("Short");
  Hear("Yes?");
  SaveAndReload();
  EXPECT_EQ(Answers(), Texts({"Talk", "More", Loc("dialog_quit")}));
  EXPECT_EQ(Stage(), Texts({"bram*"}));
}

TEST_F(DialogFlow, SavesDuringTheEntranceAndTheExitNeitherLoseNorRepeatTheDialog) {
  Play("talk");
  // Follows Play without a wait, to catch the dialog while it is still entering.
  SaveAndReload();
  EXPECT_FALSE(IsShown("Mira/View")) << "the yard's characters stay out of sight behind the stage";
  EXPECT_EQ(TextOf("SpeakerName"), "?????");
  Pass("Hello");
  Hear("Which way?");
  EXPECT_EQ(Stage(), Texts({"mira*", "keeper"}));
  // Takes the fourth answer, Leave, and saves at once, while the dialog is on its way out. The
  // load must not bring it back.
  Press(Key::Digit4);
  SaveAndReload();
  EXPECT_FALSE(Ui()->IsAnyOpen());
  EXPECT_TRUE(IsShown("Mira/View"));
  EXPECT_EQ(Held("resource.coin"), 51);
}

TEST_F(DialogFlow, ALetterLeadsToItsSceneButNeverIntoAnotherGame) {
  const std::string letter = "!OpenMailPanel {_text: Dear keeper, _nextDialog: short}";
  // This save is older than the letter, so loading it with the letter open must drop both the
  // panel and the dialog that closing it would start.
  QuickSave();
  Do(letter);
  WaitForPanel<MailPanel>();
  QuickLoad();
  EXPECT_FALSE(Ui()->IsAnyOpen());

  Do(letter);
  WaitForPanel<MailPanel>()->Close();
  Hear("Short");
}

}  // namespace
}  // namespace lk
