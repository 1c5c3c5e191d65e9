/*
 * Saves conversations at awkward moments, loads them and checks that they go on with the same
 * line, answers and portraits. Most tests use the quick save, or the main menu's Continue, after
 * playing up to the moment. The last one hands JSON states directly to the loader, to name content
 * that does not exist.
 */
#include "Scripts/Dialogs/DialogLayer.h"
#include "Scripts/Dialogs/DialogSettings.h"
#include "Scripts/UI/Dialogs/DialogPanel.h"
#include "Scripts/UI/Dialogs/DialogSaveState.h"
#include "Tests/Play/DialogTest.h"

namespace lk {
namespace {

class DialogSaving : public DialogTest {
 protected:
  void SaveAndReload() {
    QuickSave();
    const Ref<GameSave> before = Save();
    Press(Key::F9);
    // The game may still be enabled just after the key press, so the wait also asks for a save
    // object other than the old one.
    WaitUntil([&] { return Save() != before && Game()->IsEnabled(); }, "the quick save to load");
    Seconds(2);
  }

  void Load(const std::string& state) {
    // Nothing waits for the load itself, so the second that follows gives it time to finish.
    Serializer::FromJson<std::shared_ptr<DialogSaveState>>(state)->LoadState(Game()).Forget();
    Seconds(1);
  }
};

TEST_F(DialogSaving, APhraseAndItsAnswersComeBackWithTheirSpeakers) {
  Play("talk");
  Pass("Hello");
  Hear("Which way?");
  SaveAndReload();
  EXPECT_EQ(Answers(), Texts({"Left", "Locked", "Stay", "Leave"}));
  EXPECT_EQ(Stage(), Texts({"mira*", "keeper"}));
  EXPECT_EQ(TextOf("SpeakerName"), "?????");

  Press(Key::Digit1);
  Pass("Me too");
  Hear("Off we go");
  QuickSave();
  RestartToMenu();
  Click("MainMenuPanel/Continue");
  Hear("Off we go");
  EXPECT_EQ(Stage(), Texts({"keeper", "bram*"}));
  Seconds(1);
  Press(Key::Space);
  WaitUntilClosed();
  EXPECT_EQ(Held("resource.coin"), 51);
  EXPECT_TRUE(IsShown("MainHUD/Resources"));
}

TEST_F(DialogSaving, AMenuComesBackAndItsDialogsStillReturnToIt) {
  TalkTo("npc");
  Hear("Yes?");
  Click("Once");
  Hear("Short");
  // The save is made inside a dialog that a menu has opened. It has to remember that menu as well,
  // or "Short" could not lead back to "Yes?".
  SaveAndReload();
  Pass("Short");
  Hear("Yes?");
  SaveAndReload();
  EXPECT_EQ(Answers(), Texts({"Talk", "More", Loc("dialog_quit")}));
  EXPECT_EQ(Stage(), Texts({"bram*"}));
}

TEST_F(DialogSaving, SavesDuringTheEntranceAndTheExitNeitherLoseNorRepeatTheDialog) {
  Play("talk");
  SaveAndReload();
  Pass("Hello");
  Hear("Which way?");
  EXPECT_EQ(Stage(), Texts({"mira*", "keeper"}));
  Press(Key::Digit4);
  // This save falls into the exit, after the last choice. Loading it must neither open the dialog
  // again nor pay the coins twice.
  SaveAndReload();
  EXPECT_FALSE(Ui()->IsAnyOpen());
  EXPECT_EQ(Held("resource.coin"), 51);
}

TEST_F(DialogSaving, WhatHasBeenRemovedSinceTheSaveIsLeftOut) {
  for (const char* state : {R"({"ActiveDialogRef": "talk", "BranchKey": "gone"})",
                            R"({"ActiveDialogRef": "talk", "BranchKey": "left", "PhraseIndex": 2})",
                            R"({"ActiveDialogRef": "gone"})"}) {
    Load(state);
    EXPECT_FALSE(Ui()->IsAnyOpen()) << state;
    EXPECT_TRUE(IsShown("MainHUD/Resources")) << state;
  }
  // Of the three states that leave the panel closed, one is reported.
  EXPECT_EQ(log.Take("Loaded panel state is invalid"), 1);

  Load(R"({"ActiveDialogRef": "gone", "ActiveLayerRef": "menu", "ActiveCharacterRef": "gone"})");
  EXPECT_EQ(Line(), "Yes?");
  // The saved speaker is gone, so the star passes to mira, although her own entry does not mark
  // her as speaking.
  Load(R"({"ActiveDialogRef": "talk", "Speakers": [{"SpeakerGuid": "gone", "IsSpeak": true}, {"SpeakerGuid": "mira"}]})");
  EXPECT_EQ(Line(), "Hello");
  EXPECT_EQ(Stage(), Texts({"mira*"}));
}

}  // namespace
}  // namespace lk
