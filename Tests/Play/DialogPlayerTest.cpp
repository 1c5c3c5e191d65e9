/*
 * Plays conversations through the dialog panel with mouse and keys, and checks the lines, answers,
 * portraits and tags that come of them. A test opens a dialog by name or through a character, then
 * moves on line by line, and waits for the panel to close before it reads what the dialog left in
 * the save. Tests that need an unusual dialog mount it as YAML before they play it. Errors that a
 * dialog is expected to log are taken from the log with their exact count.
 */
#include <gmock/gmock.h>

#include "Engine/UI/Label.h"
#include "Scripts/Cores/Settings/GameSettings.h"
#include "Scripts/UI/Dialogs/DialogPanel.h"
#include "Scripts/UI/History/HistoryPanel.h"
#include "Scripts/UI/Menu/GameMenuPanel.h"
#include "Tests/Play/DialogTest.h"

namespace lk {
namespace {

using DialogPlayer = DialogTest;

TEST_F(DialogPlayer, TheMouseLeadsThroughABranch) {
  Play("talk");
  Hear("Hello");
  EXPECT_EQ(TextOf("SpeakerName"), "?????");
  EXPECT_FALSE(IsShown("MainHUD/Resources"));
  Click("DialogPanel/Next");
  Hear("Which way?");
  EXPECT_EQ(Answers(), Texts({"Left", "Locked", "Stay", "Leave"}));
  EXPECT_EQ(Stage(), Texts({"mira*", "keeper"}));
  Screenshot("dialog_answers");

  // While the text is hidden the digit must not choose an answer, and Next must not pass the
  // question: the first answer still has to be there for the click that follows.
  Click("HideText");
  EXPECT_FALSE(IsShown("Stay"));
  Press(Key::Digit1);
  Click("DialogPanel/Next");
  Click("Answers/Answer");
  Hear("Me too");
  EXPECT_EQ(Stage(), Texts({"keeper", "bram*"}));
  Click("DialogPanel/Next");
  Pass("Off we go");
  WaitUntilClosed();
  EXPECT_EQ(Held("resource.coin"), 51);
  EXPECT_TRUE(Holds("!TagCondition {_tag: tag.leader, _logic: Equals, _value: 1}"));
  EXPECT_TRUE(IsShown("MainHUD/Resources"));
}

TEST_F(DialogPlayer, NumberAndArrowKeysChooseOnlyWhatIsOnOffer) {
  Play("talk");
  Pass("Hello");
  Pass("Which way?");
  // Digit2 stands for the locked answer and Digit9 for none of the four, so both leave the
  // question as it is. Digit3 gives "Stay", which shows that the digits count the locked answer
  // too.
  Press(Key::Digit2);
  Press(Key::Digit9);
  ASSERT_EQ(Line(), "Which way?");
  Press(Key::Digit3);
  Hear("We stay");
  EXPECT_EQ(TextOf("SpeakerName"), Loc("character_mira"));
  Press(Key::Enter);
  WaitUntilClosed();

  Play("talk");
  Pass("Hello");
  Hear("Which way?");
  for (const Key key : {Key::Down, Key::Down, Key::Enter}) Press(key);
  Hear("We stay");
}

TEST_F(DialogPlayer, SkippingStopsAtAnswersAndTheHistoryKeepsTheLines) {
  Play("talk");
  // Tab stays down until the question is heard, so it is the question that stops the skipping and
  // not the release of the key.
  KeyDown(Key::Tab);
  Hear("Which way?");
  KeyUp(Key::Tab);

  Click("Controls/History");
  WaitForPanel<HistoryPanel>();
  EXPECT_TRUE(IsShown("HistoryPanel/Said") && IsShown("Hello") && IsShown("?????:"));
  Screenshot("dialog_history");
  // The history lies over the question here, so the digit must not answer it from below.
  Press(Key::Digit1);
  Press(Key::Escape);
  Hear("Which way?");

  Click("Controls/Skip");
  Press(Key::Digit1);
  WaitUntilClosed();
  // This route has four lines, "Hello", "Which way?", "Me too" and "Off we go", and the skipped
  // ones count as well.
  EXPECT_EQ(Save()->GetHistoryManager().Items().size(), 4U);
}

TEST_F(DialogPlayer, DialogsReturnToTheirMenuAndMenusMayLinkInARing) {
  TalkTo("npc");
  Hear("Yes?");
  EXPECT_EQ(Answers(), Texts({"Once", "Talk", "More", Loc("dialog_quit")}));
  Click("Once");
  Pass("Short");
  Hear("Yes?");
  Click("More");
  EXPECT_EQ(Answers(), Texts({"Top", Loc("dialog_back")}));
  // Escape goes back one menu at a time: from the inner menu to the outer one, where "Once" is now
  // spent, and from there out of the conversation.
  Press(Key::Escape);
  EXPECT_EQ(Answers(), Texts({"Talk", "More", Loc("dialog_quit")}));
  Press(Key::Escape);
  WaitUntilClosed();
  EXPECT_FALSE(Ui()->IsAnyOpen());
}

TEST_F(DialogPlayer, ABrokenDialogEndsWithAnError) {
  MountFiles({
      {"lost", "!DialogSettings {_firstBranch: {_nextBranch: x}, _endActions: [!TagAction {_tag: mark}]}"},
      {"loop", "!DialogSettings {_firstBranch: {_nextBranch: a}, _endActions: [!TagAction {_tag: mark}], _branches: "
               "[{_key: a, _nextBranch: b}, {_key: b, _nextBranch: a, _phrases: [{_text: Hm, _options: [Answers]}]}]}"},
      {"echo", "!DialogSettings {_nextDialog: {_nextDialog: echo}}"},
  });
  for (const auto& [dialog, error] :
       {std::pair{"lost", "not found branch with name x"}, {"loop", "no phrase to show"}, {"echo", "no phrase to show"}}) {
    Play(dialog);
    WaitUntilClosed();
    EXPECT_EQ(log.Take(error), 1) << dialog;
  }
  // "lost" and "loop" each raise the mark by one and "echo" has no end action, so 2 proves that
  // end actions run after an error too.
  EXPECT_TRUE(Holds("!TagCondition {_tag: mark, _logic: Equals, _value: 2}"));
}

TEST_F(DialogPlayer, APauseIgnoresInputAndAnEndActionMayStartTheSameDialogAgain) {
  MountFiles({{"again", "!DialogSettings {_firstBranch: {_phrases: [{_phraseDuration: 2}, {_text: Again}]}, "
                        "_endActions: [!StartGameScene {_dialog: again}]}"}});
  Play("again");
  // The first phrase has a duration of two seconds and no text. One second in, Space must not
  // bring up the text box. The second round plays the dialog that its own end action has started.
  for (int round = 0; round < 2; ++round) {
    Seconds(1);
    Press(Key::Space);
    EXPECT_FALSE(IsShown("DialogPanel/TextBox"));
    Pass("Again");
  }
}

TEST_F(DialogPlayer, ThePlayerCanLeaveWhenNothingTakesOver) {
  MountFiles({{"void", "!DialogSettings {_firstBranch: {_phrases: [{_text: Last}]}, _endActions: [!StartGameScene {}]}"}});
  Play("void");
  Pass("Last");
  EXPECT_EQ(log.Take("Try start Null dialog"), 1);
  // The scene action names no dialog, so nothing replaces the panel. It stays open by itself, and
  // it takes the player's click to close it.
  Seconds(2);
  ASSERT_TRUE(Ui()->IsOpened<DialogPanel>());
  Click("DialogPanel/Next");
  WaitUntilClosed();
}

TEST_F(DialogPlayer, ALongRussianLinePagesAtEveryFontSizeAndItsAnswersWaitForTheLastPage) {
  std::string words;
  for (int i = 0; i < 14; ++i) words += "Туман съедает тропу, ёлки и эхо, а фонарь всё горит. ";
  MountFiles({{"long", "!DialogSettings {_firstBranch: {_phrases: [{_options: [Answers], _answers: [{_text: Да}], "
                       "_speaker: mira, _text: '[hero_name], [x]! <color=#FDA012>" + words + "</color>[hero_name]'}]}}"}});
  Save()->AddSpecialWord("[hero_name]", "Юля");

  for (const int fontSize : {26, 44}) {
    App()->Settings()->SetFontSize(fontSize);
    Play("long");
    Seconds(1);
    const Label& label = Get<Label>("DialogPanel/Line");
    // The first page is read before the loop and the later ones inside it, so that their sum can
    // be compared with the whole line.
    std::string read = label.Layout().PlainText();
    EXPECT_TRUE(Answers().empty() && IsShown("NextPage"));
    Screenshot(Format("dialog_long_{}", fontSize));
    for (int page = 1; page < 20 && Answers().empty(); ++page) {
      Press(Key::Space);
      Seconds(0.5F);
      EXPECT_EQ(label.PageCount(), 1);
      // The colour tag opens on the first page, so a later page has to open it again or its text
      // would lose the colour.
      EXPECT_THAT(label.Text(), testing::StartsWith("<color=#FDA012>"));
      read += label.Layout().PlainText();
    }
    // The known word is replaced at both ends of the line, while "[x]", which nobody has defined,
    // stays as written.
    EXPECT_EQ(read, "Юля, [x]! " + words + "Юля");
    EXPECT_FALSE(IsShown("NextPage"));
    Click("Да");
    WaitUntilClosed();
  }
}

}  // namespace
}  // namespace lk
