/*
 * Checks that the match-3 generators fill every cell, build and weigh colour groups as configured,
 * and reject settings they could not work with. Generators are either those of the game's boards
 * or read from a line of YAML, so a test can set just the field it is about.
 */
#include <gmock/gmock.h>
#include <algorithm>
#include <array>

#include "Engine/Serialization/Serializer.h"
#include "Scripts/GameSystems/MiniGames/Match3/GameFieldSettings.h"
#include "Scripts/GameSystems/MiniGames/Match3/GroupGenerator.h"
#include "Scripts/GameSystems/MiniGames/Match3/Match3Settings.h"
#include "Scripts/GameSystems/MiniGames/Match3/TurnCharger.h"
#include "Tests/Support/EngineTest.h"

namespace lk {

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class Match3Generators : public EngineTest {
 protected:
  Match3Generators() { MountGameAssets(); }

  template <class T>
  static std::shared_ptr<T> Read(const std::string& yaml) {
    return Serializer::FromYaml<std::shared_ptr<T>>(yaml);
  }

  static void Take(ChipGrid& grid, Point2Int cell) {
    // The chip goes back to the pool while the grid still points to it; once the cell is cleared,
    // it could not be reached from here.
    grid.Item(cell)->ReturnToPool();
    grid.SetItem(cell, nullptr);
  }
};

TEST_F(Match3Generators, NeitherLeavesACellEmptyWhateverIsTaken) {
  for (int seed = 0; seed < 120; ++seed) {
    // The global generator and the test's own are both seeded, so the seed printed on failure
    // repeats the same board and the same taken cells.
    Random::Global() = Random(seed);
    Random random(seed);
    const Asset<GameFieldSettings> board(seed % 2 == 0 ? "board.woodpile" : "board.bog");
    ChipGrid grid = board->Generator().Generate({board, 1, {random.Next(1, 10), random.Next(1, 10)}});
    for (int turn = 0; turn < 6; ++turn) {
      int missing = 0;
      for (const Point2Int cell : grid.Cells()) {
        ASSERT_TRUE(grid.Item(cell) && grid.Item(cell)->Index() == cell) << "seed " << seed;
        // A cell is taken when the draw is no greater than the turn, so later turns take more, and
        // turn 5 empties the whole board.
        if (random.Next(0, 5) > turn) continue;
        Take(grid, cell);
        ++missing;
      }
      // The callback counts down once for each new chip, so zero means that exactly as many came
      // as were taken.
      board->Generator().FillAfterMatch(grid, [&](GameChip& /*chip*/) { --missing; });
      ASSERT_EQ(missing, 0) << "seed " << seed;
    }
    for (const Point2Int cell : grid.Cells()) Take(grid, cell);
  }
}

TEST_F(Match3Generators, GroupsKeepTheirSizeWhileAColourIsFree) {
  const auto generator = Read<GroupGenerator>("!GroupGenerator {_startGroupSize: [3, 3]}");
  constexpr std::array<Point2Int, 2> kSideways = {{{1, 0}, {-1, 0}}};
  for (int round = 0; round < 20; ++round) {
    // In a single row at most two of the four colours touch a group.
    const ChipGrid grid = generator->Generate({Asset<GameFieldSettings>("board.bog"), 1, {12, 1}});
    std::vector<size_t> sizes;
    // Each chip reports the size of its group, so a group of three adds 3 three times. A 2 would
    // be a group cut short, and anything above 3 would be neighbours sharing a colour.
    for (const auto& chip : grid.NotNullItems()) sizes.push_back(FindChipGroup(grid, *chip, kSideways).size());
    EXPECT_THAT(sizes, testing::AllOf(testing::Each(testing::AnyOf(1, 3)), testing::Contains(3)));
  }
}

TEST_F(Match3Generators, SmallGroupsAttractRefillsAndLargeOnesDoNot) {
  const auto generator = Read<GroupGenerator>("!GroupGenerator {_matchGroupSize: [2, 6]}");
  // The weight stays 10 up to the lower size and falls evenly to 0 at the upper one. Three cells
  // give 10 * 3 / 4 = 7.5, rounded to 8, and five give 2.5, rounded to the even 2.
  const std::array weights = {10, 10, 8, 5, 2, 0, 0};
  for (int cells = 1; cells <= std::ssize(weights); ++cells) EXPECT_EQ(generator->WeightOf(cells), weights[cells - 1]);
  // Equal ends leave no slope to divide by, and the weight stays 10 at any size tried here.
  EXPECT_EQ(Read<GroupGenerator>("!GroupGenerator {_matchGroupSize: [3, 3]}")->WeightOf(9), 10);
}

TEST_F(Match3Generators, ValuesThatWouldNeverEndAreReportedByName) {
  for (const std::string sizes : {"[0, 3]", "[4, 2]"}) {
    EXPECT_THAT([&] { Read<GroupGenerator>("!GroupGenerator {_startGroupSize: " + sizes + "}"); },
                ThrowsMessage<DataError>(HasSubstr("_startGroupSize")));
  }
  EXPECT_THAT([] { Read<TurnCharger>("!TurnCharger {_powerForTurn: 0}"); },
              ThrowsMessage<DataError>(HasSubstr("_powerForTurn")));
  const auto board =
      Read<GameFieldSettings>("!GameFieldSettings {_inputManager: !GroupInput {}, _generator: !GroupGenerator {}}");
  // A board read from text is given its guid by hand, because the error has to name it.
  board->SetGuid("board.bare");
  const Match3Settings settings{board.get(), 1, {2, 2}};
  EXPECT_THAT([&] { board->Generator().Generate(settings); }, ThrowsMessage<DataError>(HasSubstr("board.bare")));
}

}  // namespace

}  // namespace lk
