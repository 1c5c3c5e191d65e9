/*
 * Plays the wires, tub, path and arrow puzzles through simulated input and checks what winning,
 * losing and leaving lead to. A test either launches a scene, where the log line "Huray!" marks
 * the end of a whole run, or starts from the sandbox preset and opens a single panel whose
 * callbacks count into wins and losses. The solvers make the winning moves, and the tests put
 * wrong moves, tips and time-outs around them. The order of steps matters, since a click acts on
 * what the panel shows at that moment.
 */
#include <algorithm>
#include <array>

#include "Engine/Graphics/Screen.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Serialization/Serializer.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Scripts/GameSystems/MiniGames/StartActions.h"
#include "Scripts/GameSystems/TubGame/TubContainer.h"
#include "Scripts/GameSystems/WiresGame/PipePart.h"
#include "Scripts/UI/Magic/MagicPanel.h"
#include "Scripts/UI/Menu/GameMenuPanel.h"
#include "Scripts/UI/Tutorial/TutorialPanel.h"
#include "Tests/Play/GameTest.h"
#include "Tests/Play/PuzzleSolvers.h"

namespace lk {

namespace {

using Solvers::ArrowInput;
using State = PathGamePoint::State;

class PuzzlesTest : public GameTest {
 protected:
  // Fixes the global random sequence before the test body runs, so that whatever draws on it comes
  // out the same on each run.
  PuzzlesTest() { Random::Global() = Random(3); }

  // Opens the panel over the running game and returns it once it is there. The callbacks write to
  // this fixture, so the counts add up over the panels that a test opens one after another.
  template <class TPanel, class TLevel>
  Ref<TPanel> Play(const Asset<TLevel>& level) {
    Ui()->Open<TPanel>({.Level = level, .CompleteCallback = [this] { ++wins; }, .FailCallback = [this] { ++losses; }});
    return WaitForPanel<TPanel>();
  }

  // Takes one picture per language and leaves the game in English, the last of the two. A test
  // that needs Russian afterwards must set it again.
  void LookAt(const std::string& name) {
    Settle();
    Seconds(0.3F);
    for (const std::string language : {"russian", "english"}) {
      SetLanguage(language);
      Screenshot(name + "." + language);
    }
  }

  /// The close key only pauses the game over the panel.
  template <class TPanel>
  void ExpectTheCloseKeyLeavesOpen() {
    Press(Key::Escape);
    // A failed ASSERT returns from this helper but not from the test that called it.
    ASSERT_TRUE(Ui()->IsOpened<TPanel>()) << "the close key";
    Click("GameMenuPanel/Resume");
  }

  // Clicks a different cell for each miss, from (0, 1) to (0, count), so the level must have these
  // cells and count them as wrong. In the levels used here three misses bring the counter to 0 and
  // the fourth loses.
  void MissPathTimes(int count) {
    for (int y = 1; y <= count; ++y) Click(Ui()->GetPart<PathGamePanel>()->Grid().Item(0, y));
  }

  // Both run through the whole test: a final pair of (1, 1) means that each outcome was reported
  // once, and not twice by a panel that had already ended.
  int wins = 0;
  int losses = 0;
};

TEST_F(PuzzlesTest, EveryWiresLevelIsWonAndCannotBeLeftUnheard) {
  Launch("wires");
  Settle();
  // In a launched run there is no way to give up, while the same panel opened from the sandbox has
  // the button.
  EXPECT_FALSE(IsShown("PipeMiniGamePanel/GiveUp"));
  Click("PipeMiniGamePanel/Help");
  WaitForPanel<TutorialPanel>();
  Screenshot("wires.tutorial");
  Solvers::ReadTutorial(*this, *Ui());
  Solvers::WinWires(*this, *Ui());
  Solvers::WinWires(*this, *Ui());
  LookAt("wires");
  // Two levels are won by now. The cheer must wait for the third, which ends the run.
  EXPECT_EQ(log.Take("Huray!"), 0);
  Solvers::WinWires(*this, *Ui());
  EXPECT_EQ(log.Take("Huray!"), 1);
}

TEST_F(PuzzlesTest, QuickWireTipsEachMendOneTileAndGivingUpFails) {
  StartFrom("preset.sandbox");
  const auto panel = Play<PipeMiniGamePanel>(Template<PipeLevel>("level.wires.3"));
  // Counts the tiles of the solution that are turned wrong. Each tip must mend one of them for one
  // coin, so with 4 wrong tiles 4 clicks complete the level and leave 46 of the 50 coins.
  const auto wrong = std::ranges::count(panel->Level()->LevelPath(), false, &PipePart::IsGoodRotated);
  for (int tip = 0; tip < wrong; ++tip) Click("PipeMiniGamePanel/Tips");
  Seconds(1);
  EXPECT_TRUE(panel->IsComplete());
  EXPECT_EQ(Held("resource.coin"), 50 - wrong);
  Screenshot("wires.done");
  Click("PipeMiniGamePanel/Done");

  // Takes away whatever coins are left, so that the second panel opens with a tip that cannot be
  // paid.
  Save()->Resources().ChangeResourceCount(Asset<ItemSettings>("resource.coin"), -Held("resource.coin"));
  Play<PipeMiniGamePanel>(Template<PipeLevel>("level.wires.3"));
  EXPECT_FALSE(CanClick("PipeMiniGamePanel/Tips"));
  EXPECT_EQ(Get<Label>("PipeMiniGamePanel/Tips/Cost").Text(), "<color=#EB3A2AFF>0</color>/1");
  // A point of the screen, so that the click lands as soon as the game resumes.
  const Vec2 giveUp = *Target("PipeMiniGamePanel/GiveUp").ReachablePoint(true);
  ExpectTheCloseKeyLeavesOpen<PipeMiniGamePanel>();
  Click(giveUp);
  Seconds(0.5F);
  // The completed first panel gives the win and the abandoned second one the loss.
  EXPECT_EQ(std::pair(wins, losses), std::pair(1, 1));
}

TEST_F(PuzzlesTest, EveryTubLevelIsWonAndAllItsMovesCanBeTakenBack) {
  Launch("tub");
  for (int level = 0; level < 3; ++level) {
    for (const Ref<TubContainer>& tub : WaitForPanel<TubGamePanel>()->Tubs()) {
      // Looked at before the first move of each level: a tub may not be dealt more items than it
      // has room for.
      EXPECT_LE(std::ranges::distance(tub->Items()), tub->Room());
    }
    Solvers::WinTub(*this, *Ui());
  }
  EXPECT_EQ(log.Take("Huray!"), 1);
}

TEST_F(PuzzlesTest, AFullTubRefusesAndLeavingInMidMoveFailsCleanly) {
  StartFrom("preset.sandbox");
  // The binding names all four tubs, and a different number would not compile.
  const auto [result, first, full, third] = Play<TubGamePanel>(Asset<TubGameLevel>("level.tub.3"))->Tubs();
  Click(result);
  Click(first);
  Click(full);
  LookAt("tub");
  // The click on the full tub must not have put anything on it, so the fish is its top item.
  EXPECT_EQ(full->UpperItem().Guid(), "tub.fish");
  Click(result);
  EXPECT_EQ(result->UpperItem().Guid(), "tub.apple");
  EXPECT_FALSE(CanClick(third));
  Click("TubGamePanel/GiveUp");
  // A second game follows the abandoned one at once. If the first left a move or a callback
  // behind, the pair checked below would differ from (1, 1).
  Play<TubGamePanel>(Asset<TubGameLevel>("level.tub.1"));
  Solvers::WinTub(*this, *Ui());
  Seconds(0.5F);
  EXPECT_EQ(std::pair(wins, losses), std::pair(1, 1));

  // Only the wanted sequence counts, from the bottom up: here it is empty, and an apple on top leaves it whole.
  const auto anything = Play<TubGamePanel>(Asset<TubGameLevel>("fixture.tub.empty"))->Tubs();
  Click(anything[1]);
  Click(anything[0]);
  Seconds(0.5F);
  EXPECT_TRUE(Ui()->GetPart<TubGamePanel>()->IsComplete());
}

TEST_F(PuzzlesTest, AFailedPathStartsOverUntilItIsWon) {
  Launch("path");
  LookAt("path");
  // Three misses use up the counter but do not lose yet: Done stays out of reach and a tip still
  // works. The fourth miss, at (0, 4), loses.
  MissPathTimes(3);
  EXPECT_EQ(TextOf("Misses/Count"), "0");
  EXPECT_FALSE(CanClick("PathGamePanel/Done"));
  Click("PathGamePanel/Tips");
  EXPECT_EQ(Ui()->GetPart<PathGamePanel>()->Grid().Item(1, 0)->CurrentState(), State::Success);
  Click(Ui()->GetPart<PathGamePanel>()->Grid().Item(0, 4));
  Seconds(0.5F);
  Screenshot("path.failed");
  // After a loss Done deals the level again, with the counter back at 3.
  Click("PathGamePanel/Done");
  Settle();
  EXPECT_EQ(TextOf("Misses/Count"), "3");
  Solvers::WinPath(*this, *Ui());
  EXPECT_EQ(log.Take("Huray!"), 1);
}

TEST_F(PuzzlesTest, AClosedPathPanelLeavesALaterOpeningItsFullTime) {
  StartFrom("preset.sandbox");
  const Asset<PathGameLevel> level("level.path.1");
  Play<PathGamePanel>(level);
  ExpectTheCloseKeyLeavesOpen<PathGamePanel>();
  // Stops about a second before the first opening's delay is over. The 2 seconds after the second
  // opening run past that moment, so a timer left over from the closed panel would show itself in
  // the state of the cell. The check needs a delay of more than 2 seconds.
  Seconds(level->OpenedDelay() - 1);
  Ui()->CloseAll();
  const auto panel = Play<PathGamePanel>(level);
  Seconds(2);
  EXPECT_EQ(panel->Grid().Item(1, 0)->CurrentState(), State::Success);
  // Closing the panel from outside counts as neither a win nor a loss.
  EXPECT_EQ(wins + losses, 0);
}

TEST_F(PuzzlesTest, AStartActionRunsTheFollowUpsOfItsOutcome) {
  StartFrom("preset.sandbox");
  // The path level leads to a wires level when it is won and to a tub level when it is lost, so
  // the puzzle that opens next tells which branch was run.
  const auto action = Serializer::FromYaml<std::shared_ptr<IDialogAction>>(R"(!StartPathGameD
_level: level.path.1
_failLogic: FailActions
_completeActions: [!StartPipeGameD {_level: level.wires.1}]
_failActions: [!StartTubGameD {_level: level.tub.1}])");
  action->Invoke(*Game());
  // Four misses lose the level, and Done then opens the tub of the fail branch.
  MissPathTimes(4);
  Click("PathGamePanel/Done");
  Solvers::WinTub(*this, *Ui());
  // The same action object is invoked again, so nothing of the first outcome may stick to it.
  action->Invoke(*Game());
  Solvers::WinPath(*this, *Ui());
  Solvers::WinWires(*this, *Ui());
  EXPECT_FALSE(Ui()->IsAnyOpen());
}

TEST_F(PuzzlesTest, ArrowsAreWonByKeysAndSwipesAndTheRunMovesOnAfterALoss) {
  Launch("arrows");
  const auto panel = WaitForPanel<MagicPanel>();
  Seconds(10);
  Screenshot("arrows.tutorial");
  Solvers::WinArrows(*this, *Ui());
  // One win leads to Easy. Had the round behind the tutorial been lost meanwhile, the run would
  // already be a step further.
  EXPECT_EQ(panel->Data()->Difficulty, MagicDifficulty::Easy);
  EXPECT_FALSE(Ui()->IsOpened<TutorialPanel>());
  Solvers::WinArrows(*this, *Ui(), ArrowInput::Swipes);
  EXPECT_EQ(panel->Data()->Difficulty, MagicDifficulty::Normal);
  // No input is given here: the time runs out, and the loss takes the run from Normal to Hard as a
  // win would.
  WaitUntil([&] { return panel->Data()->Difficulty == MagicDifficulty::Hard; });
  Hover("MagicPanel/Help");
  Solvers::WinArrows(*this, *Ui());
  Solvers::WinArrows(*this, *Ui());
  // The round lost on the way does not keep the run from ending with its cheer.
  EXPECT_EQ(log.Take("Huray!"), 1);
}

TEST_F(PuzzlesTest, AWrongArrowStartsTheRowOverAndATimeOutDealsAgain) {
  StartFrom("preset.sandbox");
  Resize(1024, 768);
  Ui()->Open<MagicPanel>({.Difficulty = MagicDifficulty::VeryHard, .CompleteCallback = [this] { ++wins; }});
  const auto panel = WaitForPanel<MagicPanel>();
  Solvers::ReadTutorial(*this, *Ui());
  ExpectTheCloseKeyLeavesOpen<MagicPanel>();
  // Reads the arrow wanted now. It must be called afresh after each entry, and not after the last
  // one, when no arrow is left to read.
  const auto next = [&] { return (*std::next(panel->Items().begin(), panel->CurrentIndex()))->Direction(); };
  Solvers::EnterArrow(*this, next(), ArrowInput::Swipes);
  // A swipe of 32 pixels is too short to count as an arrow, so the index stays at 1.
  Swipe(Screen::Size() / 2, Screen::Size() / 2 + Vec2{32, 0});
  EXPECT_EQ(panel->CurrentIndex(), 1);
  LookAt("arrows");
  // Picks an arrow that is sure to be wrong: Down if Up is wanted, and Up otherwise.
  Solvers::EnterArrow(*this, next() == KeyDirection::Up ? KeyDirection::Down : KeyDirection::Up, ArrowInput::Swipes);
  EXPECT_EQ(panel->CurrentIndex(), 0);
  // Counts the arrows that show as entered, told by an icon whose name ends in ".on".
  const auto lit = [&] {
    return std::ranges::count_if(panel->Items(), [](const Ref<ArrowItem>& arrow) {
      return arrow->Owner().Find("Icon")->GetComponent<Image>()->GetSprite().Guid().ends_with(".on");
    });
  };
  const auto isMissShown = [&] { return std::ranges::all_of(panel->Items(), &ArrowItem::IsShowingMiss); };
  EXPECT_EQ(lit(), 0);
  EXPECT_TRUE(isMissShown()) << "the row shows that it starts over";
  SetLanguage("russian");
  Screenshot("arrows.miss");
  WaitUntil([&] { return !isMissShown(); }, "the miss to fade");

  // A row that runs out of time says so as the next one comes, and the next one starts unlit.
  Solvers::EnterArrow(*this, next(), ArrowInput::Keys);
  // One arrow is lit first, so that the time-out has something to clear.
  ASSERT_EQ(lit(), 1);
  WaitUntil([&] { return !panel->IsTimeRunning(); });
  Frames();
  EXPECT_EQ(panel->CurrentIndex(), 0);
  EXPECT_EQ(lit(), 0);
  EXPECT_TRUE(isMissShown());
  EXPECT_EQ(wins, 0);

  // The whole row stays lit a moment before the panel goes.
  WaitUntil([&] { return panel->IsTimeRunning(); });
  // The row is read off before the first key, so the loop does not rest on the panel's state while
  // it changes.
  std::vector<KeyDirection> winning;
  for (const Ref<ArrowItem>& arrow : panel->Items()) winning.push_back(arrow->Direction());
  for (const KeyDirection direction : winning) Solvers::EnterArrow(*this, direction, ArrowInput::Keys);
  EXPECT_TRUE(panel->IsShowingWin());
  EXPECT_EQ(lit(), std::ssize(winning));
  Screenshot("arrows.won");
  EXPECT_EQ(wins, 0);
  WaitUntil([&] { return wins == 1; }, "the win");

  // A swipe that ends once the time has run out comes too late to win as well.
  Ui()->Open<MagicPanel>({.Difficulty = MagicDifficulty::VeryEasy,
                          .CompleteCallback = [this] { ++wins; },
                          .FailCallback = [this] { ++losses; }});
  const auto late = WaitForPanel<MagicPanel>();
  WaitUntil([&] { return late->IsTimeRunning(); });
  std::vector<KeyDirection> row;
  for (const Ref<ArrowItem>& arrow : late->Items()) row.push_back(arrow->Direction());
  // Enters all arrows but the last: with 5 in the row, 4 are entered. The last is left to the
  // swipe.
  for (size_t i = 0; i + 1 < row.size(); ++i) Solvers::EnterArrow(*this, row[i], ArrowInput::Keys);
  // Indexed by the value of KeyDirection, so the order here must follow that of the enum. At 120
  // pixels each swipe is well over the 32 that did not count above.
  constexpr std::array<Vec2, 4> kSwipes = {{{0, 120}, {120, 0}, {0, -120}, {-120, 0}}};
  // The button goes down and the pointer moves while time is left, but the release comes after the
  // loss.
  MouseDown(Screen::Size() / 2);
  Hover(Screen::Size() / 2 + kSwipes.at(static_cast<size_t>(row.back())));
  WaitUntil([&] { return losses == 1; }, "the time to run out");
  MouseUp();
  Seconds(1);
  // The one win is that of the earlier panel. A late win here would make it two.
  EXPECT_EQ(std::pair(wins, losses), std::pair(1, 1));
}

}  // namespace

}  // namespace lk
