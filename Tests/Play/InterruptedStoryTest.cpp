/*
 * Plays the first talks screen by screen, quick saves while a name, letter or puzzle panel is
 * open, loads that save and checks that the story can still reach its task. ReloadIn makes the
 * interruption, and PlayUntil does the playing before and after it.
 */
#include "Scripts/Dialogs/NpcSettings.h"
#include "Scripts/GameSystems/StorySystem/StoryCore.h"
#include "Scripts/GameSystems/WiresGame/PipeMiniGamePanel.h"
#include "Scripts/UI/Shared/InputTextPanel.h"
#include "Scripts/UI/Shared/MailPanel.h"
#include "Tests/Play/StoryPlayer.h"

namespace lk {
namespace {

/// A character's own dialog is offered only once, and the screens that it leads to are not saved.
class InterruptedStory : public StoryPlayer {
 protected:
  void SetUp() override {
    language = "english";
    StartFrom("preset.new_game");
  }

  static void TalkTo(const char* npc) { Asset<NpcSettings>(npc)->Interact(*Game()); }
  static Ref<StoryCore> Stories() { return Game()->GetPart<StoryCore>(); }
  static bool IsDone(const char* task) {
    return Stories()->GetTaskStage(Asset<StoryTask>(task)) == StoryStage::Success;
  }

  void PlayUntil(const std::function<bool()>& condition) {
    // The cap of 200 screens makes a story that goes round in circles fail the assertion below
    // instead of hanging the run.
    for (int moves = 0; moves < 200 && !condition(); ++moves) PlayScreen();
    ASSERT_TRUE(condition());
  }

  template <class TPanel>
  void ReloadIn() {
    PlayUntil([] { return Ui()->IsOpened<TPanel>(); });
    Seconds(1);
    QuickSave();
    Press(Key::F9);
    // The curtain has to be seen first: waiting only for its absence could end before the load has
    // begun.
    WaitFor("Fader/Curtain");
    WaitUntilGone("Fader/Curtain");
    ASSERT_FALSE(Ui()->IsOpened<TPanel>());
  }
};

TEST_F(InterruptedStory, TheArrivalGoesOnAfterALoadAtTheNameAndAtTheLetter) {
  TalkTo("npc.odile");
  ReloadIn<InputTextPanel>();
  ReloadIn<MailPanel>();
  PlayUntil([] { return IsDone("task.arrive"); });
}

TEST_F(InterruptedStory, APuzzleLostToALoadIsOfferedAgainInTheMenu) {
  Stories()->CompleteTask(Asset<StoryTask>("task.arrive"));
  TalkTo("npc.mira");
  ReloadIn<PipeMiniGamePanel>();
  // With no panel open and the task not done, it takes a second talk to bring the puzzle back.
  ASSERT_FALSE(Ui()->IsAnyOpen() || IsDone("task.meet_mira"));
  TalkTo("npc.mira");
  Click(Loc("ask_meet_mira"));
  PlayUntil([] { return IsDone("task.meet_mira"); });
}

}  // namespace
}  // namespace lk
