/*
 * Plays the match-3 mini-game inside a running game and checks what a match leaves behind:
 * resources, the part of the day, the HUD's texts and the pieces on the field. Boards start
 * through the game's own launch, through a location, or through StartBoard, which returns the
 * field once the solver has seen the board. Moves come from the Solvers helpers. A settled result
 * may be checked only after WaitForTurn or WaitForLocation, while checks for flying tokens come
 * straight after a move.
 */
#include <algorithm>

#include "Engine/Core/Random.h"
#include "Engine/Graphics/LineRenderer.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/UI/Image.h"
#include "Scripts/Cores/Days/DaysCore.h"
#include "Scripts/Cores/Location/LocationManager.h"
#include "Scripts/GameSystems/MiniGames/Match3/FlyChip.h"
#include "Scripts/GameSystems/MiniGames/Match3/GameFieldSettings.h"
#include "Scripts/GameSystems/MiniGames/Match3/InputManager.h"
#include "Scripts/GameSystems/MiniGames/Match3/Match3Field.h"
#include "Scripts/GameSystems/MiniGames/Match3/Match3GameLocation.h"
#include "Scripts/GameSystems/MiniGames/Match3/TurnCharger.h"
#include "Scripts/UI/Match3/Match3HUD.h"
#include "Scripts/UI/Match3/Match3Results.h"
#include "Tests/Play/GameTest.h"
#include "Tests/Play/Match3Solver.h"

namespace lk {

namespace {

class Match3Test : public GameTest {
 protected:
  // Seeds the global generator before a board is dealt, so that whatever draws from it gets the
  // same sequence in each test.
  Match3Test() { Random::Global() = Random(5); }

  Ref<Match3Field> StartBoard(const std::string& board, int turns, Point2Int size) {
    Game()->GetPart<LocationManager>()->SwapOnMatch3({Asset<GameFieldSettings>(board), turns, size});
    return Solvers::WaitForBoard(*this, *Game());
  }

  // A field without an input manager counts as done too. That check has to come first, because the
  // second one calls through the manager.
  void WaitForTurn(const Match3Field& field) {
    WaitUntil([&] { return !field.GetInputManager() || field.GetInputManager()->IsPlayable(); }, "the turn to end");
  }

  void WaitForLocation() {
    WaitFor("MainHUD/Resources");
    Settle();
  }

  static PartOfDay TimeOfDay() { return Game()->GetPart<DaysCore>()->GetPartOfDay(); }

  // Searches the field's children for pooled objects and the input manager, and its parts for a
  // chip. Call it after the board has been left.
  static void ExpectNothingLeftOver() {
    const SceneObject& field = Game()->GetPart<Match3Field>()->Owner();
    EXPECT_FALSE(field.GetComponentInChildren<PoolableMono>());
    EXPECT_FALSE(field.GetComponentInChildren<InputManager>());
    EXPECT_FALSE(Game()->GetPart<Match3Field>()->GetPart<GameChip>());
  }
};

TEST_F(Match3Test, BothBoardsBringResourcesHomeAndUseUpTheDay) {
  Launch("match3");
  WaitFor("TutorialPanel/Window");
  Settle();
  Screenshot("match3.tutorial");
  // A new game is at dawn, before its first part of the day, and the board shows it in daylight.
  EXPECT_EQ(static_cast<int>(TimeOfDay()), 0);
  EXPECT_EQ(Get<SpriteRenderer>("Scenery").GetSprite().Guid(), "match3.woodpile.morning");
  // Starting from Morning, each of the two finished matches must move the day on: to Evening after
  // the first, to Night after the second.
  Game()->GetPart<DaysCore>()->SetPartOfDay(PartOfDay::Morning);
  const Match3Result wood = Solvers::PlayMatch3(*this, *Game());
  WaitForLocation();
  EXPECT_GT(Held("resource.timber"), 50);
  // The game holds 50 timber before the match, so a result of 12 would have to show as 62.
  EXPECT_EQ(Held("resource.timber"), 50 + wood.ResultItems().ValueOr(Asset<ItemSettings>("resource.timber")));
  EXPECT_EQ(TimeOfDay(), PartOfDay::Evening);

  Match3GameLocation::Find(*Game(), "board.bog")->StartMatch();
  const auto field = Solvers::WaitForBoard(*this, *Game());
  Hover(Solvers::FindMove(*field).front());
  // A click plays nothing but the group that the pointer has lit.
  const auto cells = field->Grid().Cells();
  // The hover has lit one group, so a cell still in the Base state lies outside it.
  const auto unlit =
      std::ranges::find(cells, CellState::Base, [&](Point2Int cell) { return field->GetCell(cell)->State(); });
  // Has to stop the test on failure, since the iterator is dereferenced next.
  ASSERT_NE(unlit, cells.end());
  field->GetInputManager()->OnPointerClick(*field->GetChip(*unlit));
  EXPECT_TRUE(field->GetInputManager()->IsPlayable());
  SetLanguage("russian");
  Screenshot("match3.bog");
  Solvers::PlayMatch3(*this, *Game());
  WaitForLocation();
  EXPECT_GT(Held("resource.oil") + Held("resource.glass"), 100);
  EXPECT_EQ(TimeOfDay(), PartOfDay::Night);
  ExpectNothingLeftOver();

  Click("MainHUD/Resources");
  WaitForPanel<Match3Results>();
  EXPECT_EQ(TextOf("Match3Results/Count"), std::to_string(Held("resource.oil")));
  Screenshot("match3.results");
}

// Plays three matches in a row. The first is left without a move and must not cost any time; the
// second is left after two moves and costs a part of the day, though the timber stays at 50; the
// third looks for energy carried over.
TEST_F(Match3Test, LeavingKeepsNothingButAPlayedTurnAndNoPieceStaysInFlight) {
  StartFrom("preset.sandbox");
  Game()->GetPart<DaysCore>()->SetPartOfDay(PartOfDay::Morning);
  StartBoard("board.woodpile", 2, {7, 7});
  Click("Match3HUD/Leave");
  WaitForLocation();
  EXPECT_EQ(TimeOfDay(), PartOfDay::Morning);

  const auto field = StartBoard("board.woodpile", 2, {7, 7});
  Solvers::MakeMove(*this, *field, Solvers::FindMove(*field));
  WaitForTurn(*field);
  Seconds(0.5F);
  EXPECT_TRUE(Get<Image>("Mark1/Lit").IsComponentEnabled());
  Screenshot("match3.woodpile");
  // This move is not waited for, so its token is still in the air when Leave is clicked. The
  // assertion below proves that the case really arises.
  Solvers::MakeMove(*this, *field, Solvers::FindMove(*field));
  ASSERT_TRUE(field->Owner().GetComponentInChildren<FlyChip>());
  Click("Match3HUD/Leave");
  ExpectNothingLeftOver();
  // Gives late callbacks time to open a panel or pay out resources, which the checks below would
  // notice.
  Seconds(3);
  EXPECT_FALSE(Ui()->IsAnyOpen());
  EXPECT_EQ(Held("resource.timber"), 50);
  EXPECT_EQ(TimeOfDay(), PartOfDay::Evening);

  // The energy of a match is gone by the next.
  StartBoard("board.woodpile", 2, {7, 7});
  Frames(2);
  EXPECT_FALSE(Get<Image>("Mark1/Lit").IsComponentEnabled());
}

TEST_F(Match3Test, LoadingInTheMiddleOfATurnReportsNothing) {
  StartFrom("preset.sandbox");
  const PartOfDay before = TimeOfDay();
  QuickSave();
  const auto field = StartBoard("board.bog", 1, {5, 5});
  // The board has one turn, so this move would end the match. Loading at once, without
  // WaitForTurn, cuts the turn off before it can report.
  Solvers::MakeMove(*this, *field, Solvers::FindMove(*field));
  QuickLoad();
  Seconds(3);
  ExpectNothingLeftOver();
  EXPECT_FALSE(Ui()->IsAnyOpen());
  EXPECT_EQ(TimeOfDay(), before);
  EXPECT_TRUE(CanClick("MainHUD/Resources"));
}

TEST_F(Match3Test, AChainTakesNeighboursStepsBackAndNeedsTwoChips) {
  StartFrom("preset.sandbox");
  const auto field = StartBoard("fixture.board.logs", 1, {4, 4});
  const auto chip = [&](int x, int y) { return field->GetChip({x, y}); };
  // A point half a unit from the chip's origin along both axes, between the chip and its diagonal
  // neighbour.
  const auto corner = [&](int x, int y) { return Target::InWorld(chip(x, y)->Owner().ToWorld({0.5F, 0.5F})); };
  // Moves the pressed pointer over the targets and returns the number of points in the line, which
  // serves as the length of the chain.
  const auto dragOver = [&](const std::vector<Target>& way) {
    for (const Target& target : way) Hover(target);
    return field->Line()->PointCount();
  };
  // Going back to the first chip leaves a chain of one, so the release must not use up the only
  // turn.
  DragThrough({chip(0, 0), chip(1, 0), chip(0, 0)});
  EXPECT_EQ(field->TurnLeft(), 1);
  EXPECT_EQ(field->GetCell({1, 0})->State(), CellState::Base);

  MouseDown(chip(0, 0));
  EXPECT_EQ(field->GetCell({1, 1})->State(), CellState::Potential);
  // Neither the corner between chips nor a chip two cells away joins the chain, so it stays at 1.
  EXPECT_EQ(dragOver({corner(0, 0), chip(2, 0)}), 1);
  EXPECT_EQ(dragOver({chip(1, 1), chip(1, 0), chip(2, 0), chip(2, 1)}), 5);
  Screenshot("match3.chain");
  // The chip at (1, 1) touches the chain's end but is already in it, so nothing changes. The next
  // target, (2, 0), is the last but one, and going there drops (2, 1): 5 becomes 4.
  EXPECT_EQ(dragOver({chip(1, 1)}), 5);
  EXPECT_EQ(dragOver({chip(2, 0)}), 4);
  EXPECT_EQ(field->GetCell({2, 1})->State(), CellState::Potential);

  // The chain takes (1, 0) and (1, 1), so these two chips must fall from rows 2 and 3 into rows 0
  // and 1.
  const auto column = std::array{chip(1, 2), chip(1, 3)};
  // Fills the charge far enough for this chain's token to complete it. The only turn is then used
  // up, and the charge brings the count to 3.
  field->GetPart<TurnCharger>()->OnCharge(7);
  MouseUp();
  EXPECT_EQ(TextOf("Match3HUD/Counters"), "0");
  WaitForTurn(*field);
  Frames(2);
  EXPECT_EQ(TextOf("Match3HUD/Counters"), "4");
  EXPECT_EQ((std::array{chip(1, 0), chip(1, 1)}), column);
  for (const Point2Int cell : field->Grid().Cells()) {
    EXPECT_EQ(field->GetChip(cell)->Owner().LocalPosition(), Vec2(cell));
  }
  // The last turn's token has completed a charge in time.
  EXPECT_EQ(TextOf("Match3HUD/Turns/Count"), "3");
  EXPECT_EQ(field->GetPart<TurnCharger>()->CurrentPower(), 0);
}

// Every board of the game has energy, so this one has its charger taken away.
TEST_F(Match3Test, ABoardWithoutEnergyHidesTheChargeAndSendsNoTokens) {
  StartFrom("preset.sandbox");
  const Ref<Match3Field> core = Game()->GetPart<Match3Field>();
  // The charger goes before the board starts, so that the match is set up without one.
  core->Remove(core->GetPart<TurnCharger>());
  const auto field = StartBoard("board.woodpile", 2, {7, 7});
  EXPECT_TRUE(IsShown("Match3HUD/Turns"));
  EXPECT_FALSE(IsShown("Match3HUD/Energy"));
  const auto move = Solvers::FindMove(*field);
  ASSERT_GE(move.size(), 3U) << "a chain long enough to earn a token";
  Solvers::MakeMove(*this, *field, move);
  // Checked before the turn is waited for, when a token would still be flying.
  EXPECT_FALSE(field->Owner().GetComponentInChildren<FlyChip>());
  WaitForTurn(*field);
  EXPECT_EQ(field->TurnLeft(), 1);
  EXPECT_EQ(TextOf("Match3HUD/Turns/Count"), "1");
}

}  // namespace

}  // namespace lk
