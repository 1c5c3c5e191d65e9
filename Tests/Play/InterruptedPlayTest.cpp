/*
 * Saves and loads in the middle of battles, events and puzzles, then checks what the player
 * returns to and that nothing was gained or paid twice. On the map, a shared step saves, loads and
 * expects a given panel at a given point, after which the tests play on to prove that the run
 * still works. In the story, each puzzle is reached by talking, interrupted, reached again and
 * won. Quick save and quick load stand for the interruption throughout.
 */
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "Engine/Assets/Asset.h"
#include "Engine/Serialization/Serializer.h"
#include "Scripts/Cores/Game/IGameAction.h"
#include "Scripts/GameSystems/Expeditions/Battle/BattleModel.h"
#include "Scripts/GameSystems/Expeditions/Battle/CreatureModel.h"
#include "Scripts/GameSystems/Expeditions/Battle/Hud/BattleHUDPanel.h"
#include "Scripts/GameSystems/Expeditions/Battle/View/BattleView.h"
#include "Scripts/GameSystems/Expeditions/Events/IEventAction.h"
#include "Scripts/GameSystems/Expeditions/Map/ExpeditionMapRoot.h"
#include "Scripts/GameSystems/Expeditions/Model/ExpeditionModel.h"
#include "Scripts/GameSystems/Expeditions/Model/PlayerState.h"
#include "Scripts/GameSystems/MiniGames/Match3/GameFieldSettings.h"
#include "Scripts/GameSystems/MiniGames/Match3/Match3Field.h"
#include "Scripts/GameSystems/MiniGames/Match3/Match3Settings.h"
#include "Scripts/GameSystems/PathGame/PathGamePanel.h"
#include "Scripts/GameSystems/StorySystem/StoryCore.h"
#include "Scripts/GameSystems/StorySystem/StoryTask.h"
#include "Scripts/GameSystems/TubGame/TubGamePanel.h"
#include "Scripts/GameSystems/WiresGame/PipeMiniGamePanel.h"
#include "Scripts/UI/Expeditions/Cards/CardSelectionPanel.h"
#include "Scripts/UI/Expeditions/Events/EventsPanel.h"
#include "Scripts/UI/Expeditions/Inventory/InventoryUIItem.h"
#include "Scripts/UI/Expeditions/Map/MapHUDPanel.h"
#include "Scripts/UI/Expeditions/Rewards/RewardCardPanel.h"
#include "Scripts/UI/Match3/Match3Results.h"
#include "Tests/Play/ExpeditionTest.h"
#include "Tests/Play/Match3Solver.h"
#include "Tests/Play/PuzzleSolvers.h"
#include "Tests/Play/WorldTest.h"

// A save holds no battle, event or puzzle. One made in the middle of them must still lead to a game that goes on: on
// a map the point's event begins again, as it began before, and keeps nothing of what it had changed.
namespace lk {
namespace {

class InterruptedRun : public ExpeditionTest {
 protected:
  // `TPanel` is what the load must bring up, which need not be the panel that was open when
  // saving.
  template <class TPanel>
  void ExpectToBeginAgainAt(const std::string& point) {
    Settle();
    QuickSave();
    QuickLoad();
    WaitForPanel<TPanel>();
    // Only a repeated battle announces itself with a message, which must be confirmed before
    // anything else can be clicked.
    if constexpr (std::is_same_v<TPanel, BattleHUDPanel>) {
      WaitFor(Loc("notice_fight_again"));
      Click("MessagePanel/Confirm");
    }
    // The point is looked up by name after the load, so it is compared within the newly loaded
    // map.
    EXPECT_EQ(Expeditions()->ExpeditionView()->Current(), Point(point));
    EXPECT_FALSE(Ui()->IsOpened<MapHUDPanel>());
  }

  // Hollow can be entered only when Heath counts as done, so a click there proves that the
  // repeated battle was credited.
  void ExpectAWholeBattleToFollow() {
    WinBattle();
    TakeRewards();
    WaitForMap();
    EXPECT_TRUE(CanClick(Point("Hollow")));
  }
};

TEST_F(InterruptedRun, InABattleAndOnItsDefeat) {
  SetOut();
  Enter("Heath");
  WaitForPanel<BattleHUDPanel>();
  ExpectToBeginAgainAt<BattleHUDPanel>("Heath");

  PlayBattle([this] {
    // The creature whose turn it is loses its health each turn, until the battle ends in defeat.
    Run()->BattleCore()->CurrentCreature()->SetHealth(0);
    Click("EndTurn");
  });
  WaitFor(Loc("ask_journey_lost"));
  // The save is made while the question about the lost journey is open, and the load leads back to
  // the fight, not to the question.
  ExpectToBeginAgainAt<BattleHUDPanel>("Heath");
  ExpectAWholeBattleToFollow();
}

TEST_F(InterruptedRun, AmongTheRewardsTheFightIsToBeWonAgain) {
  SetOut();
  Enter("Heath");
  WinBattle();
  WaitForLoot();
  // One item is packed before the save, so that the empty inventory after the load shows the loot
  // was not kept.
  DoubleClick(Find("InventoryPanel/Found")->GetComponentInChildren<InventoryUIItem>());
  ExpectToBeginAgainAt<BattleHUDPanel>("Heath");
  EXPECT_TRUE(Hero().Inventory.empty());

  WinBattle();
  WaitForLoot();
  Click("Done");
  WaitForPanel<RewardCardPanel>();
  // The same is tried one screen later, with the loot closed and the card not yet chosen.
  ExpectToBeginAgainAt<BattleHUDPanel>("Heath");
  ExpectAWholeBattleToFollow();
}

TEST_F(InterruptedRun, InAnEventItsStagesItsChoiceOfCardsAndItsPuzzle) {
  SetOut();
  Enter("Track");
  Answer("event_cart_start_2");
  // Stops the test if the answer gave nothing, since an empty pocket after the load would then
  // prove nothing.
  ASSERT_EQ(Hero().ResourcesPocket.size(), 1U);
  ExpectToBeginAgainAt<EventsPanel>("Track");
  EXPECT_TRUE(Hero().ResourcesPocket.empty());
  EXPECT_TRUE(IsShown(Loc("event_cart_start_2"))) << "the event's first stage";
  // Ends the event at Track, so that the map is free for the next part.
  Answer("event_walk_on");

  // An event that no point began, as the developer's set-ups run them, has nothing to begin again.
  const auto deck = Deck();
  PlayEvent("event.pedlar");
  Answer("event_pedlar_start_1");
  // Here the save is made while a card is being chosen; the load leads to the map with the deck as
  // it was before the event.
  WaitForPanel<CardSelectionPanel>();
  Settle();
  QuickSave();
  QuickLoad();
  WaitForMap();
  EXPECT_EQ(Deck(), deck);

  // The battle that an answer starts plays after the event's panel has closed, and still belongs to the point.
  Enter("Hollow");
  WaitForPanel<EventsPanel>();
  // The action is run by hand while the event's panel is open; the answer below then closes the
  // panel and lets the battle begin.
  Serializer::FromYaml<std::shared_ptr<IEventAction>>("!StartBattle {_battle: battle.wisps}")
      ->Invoke({.GameCore = Game()});
  Answer("event_chest_start_2");
  WaitForPanel<BattleHUDPanel>();
  // A battle was interrupted, yet the panel expected is that of the event, because that is what
  // the point begins with.
  ExpectToBeginAgainAt<EventsPanel>("Hollow");

  Answer("event_chest_start_1");
  WaitForPanel<PipeMiniGamePanel>();
  ExpectToBeginAgainAt<EventsPanel>("Hollow");
  EXPECT_TRUE(IsShown(Loc("event_chest_start_1")));
}

using InterruptedPuzzle = WorldTest;

TEST_F(InterruptedPuzzle, OnTheBoardAndItsResultsThePlayerIsBackInTheYard) {
  StartFrom("preset.sandbox");
  // The first round saves right after a move, the second among the results. The second starts from
  // the game that the first one loaded, so that game must be playable too.
  for (const bool playsToTheEnd : {false, true}) {
    Game()->GetPart<LocationManager>()->SwapOnMatch3({Asset<GameFieldSettings>("board.woodpile"), 1, {5, 5}});
    const Ref<Match3Field> field = Solvers::WaitForBoard(*this, *Game());
    Settle();
    Solvers::MakeMove(*this, *field, Solvers::FindMove(*field));
    if (playsToTheEnd) WaitForPanel<Match3Results>();
    QuickSave();
    QuickLoad();
    Seconds(1);
    // The preset's 50 timber are unchanged: neither the move nor the results that were left have
    // paid anything.
    EXPECT_EQ(Held("resource.timber"), 50);
    EXPECT_TRUE(CanClick("MainHUD/Menu") && CanClick("Woodpile"));
  }
}

TEST_F(InterruptedPuzzle, EachOfTheStoryIsOfferedAgainAndPaidForOnce) {
  const auto invoke = [](const std::string& action) {
    Serializer::FromYaml<std::shared_ptr<IDialogAction>>(action)->Invoke(*Game());
  };
  // Takes the given answers in order, then reads on until one of the three puzzles opens. An empty
  // list means that reading alone leads there.
  const auto talkUntilThePuzzle = [&](const std::string& person, const std::vector<std::string>& answers) {
    Click(person);
    for (const std::string& answer : answers) Choose(answer);
    ReadUntil([] {
      return Ui()->IsOpened<PipeMiniGamePanel>() || Ui()->IsOpened<TubGamePanel>() || Ui()->IsOpened<PathGamePanel>();
    });
  };
  const auto interrupt = [&] {
    QuickSave();
    QuickLoad();
  };
  const auto expectDone = [&](const std::string& task) {
    // The dialog goes on after the puzzle and is read to its end before the task's stage is asked.
    ReadDialog();
    EXPECT_EQ(Game()->GetPart<StoryCore>()->GetTaskStage(Asset<StoryTask>(task)), StoryStage::Success) << task;
  };
  StartFrom("preset.sandbox");
  // The story is started and its first task completed by hand, so that the talks below can begin
  // at once.
  invoke("!StoryAction {_story: story.light}");
  invoke("!TaskAction {_storyTask: task.arrive, _logic: Complete}");

  talkUntilThePuzzle("Mira", {"meet_mira_3"});
  interrupt();
  // The second talk takes another way to the puzzle, through a question in Mira's menu.
  talkUntilThePuzzle("Mira", {"ask_meet_mira", "meet_mira_3"});
  Solvers::WinWires(*this, *Ui());
  expectDone("task.meet_mira");

  // His greeting runs on into his menu, where the timber in hand is handed over.
  talkUntilThePuzzle("Bram", {"meet_bram_2", "ask_timber"});
  interrupt();
  // The timber was handed over before the save, so only the hatch is asked about this time.
  talkUntilThePuzzle("Bram", {"ask_hatch"});
  Solvers::WinTub(*this, *Ui());
  expectDone("task.hatch");
  // 50 less 12 leaves 38; paying again after the load would have left 26.
  EXPECT_EQ(Held("resource.timber"), 50 - 12);

  // The last task is started by hand, and Odile is met in the room instead of the yard.
  invoke("!TaskAction {_storyTask: task.path}");
  GoTo("location.room");
  talkUntilThePuzzle("Odile", {});
  interrupt();
  talkUntilThePuzzle("Odile", {"ask_safe_way"});
  Solvers::WinPath(*this, *Ui());
  expectDone("task.path");
}

}  // namespace
}  // namespace lk
