/*
 * Plays a match-3 board to its end the way a player would, by clicks or drags. PlayMatch3 waits
 * for the board, then repeats a cycle: FindMove builds one candidate for each chip and picks the
 * best, MakeMove enters it, and the loop waits until the turn has played out. Whether the board
 * takes drawn lines or clicks on groups decides both how candidates are built and how they are
 * entered.
 */
#include "Tests/Play/Match3Solver.h"

#include <algorithm>
#include <array>

#include "Scripts/Cores/Game/GameCore.h"
#include "Scripts/Cores/Game/GameCoreShortcuts.h"
#include "Scripts/Framework/UI/UIRoot.h"
#include "Scripts/GameSystems/MiniGames/Match3/ChipRegions.h"
#include "Scripts/GameSystems/MiniGames/Match3/CollectItemPart.h"
#include "Scripts/GameSystems/MiniGames/Match3/LineInputManager.h"
#include "Scripts/GameSystems/MiniGames/Match3/Match3Field.h"
#include "Scripts/UI/Match3/Match3HUD.h"
#include "Scripts/UI/Match3/Match3Results.h"
#include "Tests/Play/Driver.h"
#include "Tests/Play/PuzzleSolvers.h"

namespace lk {

namespace Solvers {
namespace {

using Move = std::vector<Ref<GameChip>>;

// The order matters: the first four are the straight neighbours, which GroupAt takes alone, and
// the last four are the diagonals, which chains may use too.
constexpr std::array<Point2Int, 8> kAround = {{{0, 1}, {1, 0}, {0, -1}, {-1, 0}, {1, 1}, {1, -1}, {-1, -1}, {-1, 1}}};
/// Longer chains can earn turns faster than they spend them.
constexpr size_t kLongestChain = 5;

bool DrawsLines(const Match3Field& field) { return static_cast<bool>(field.GetInputManager().As<LineInputManager>()); }

Move GroupAt(const Match3Field& field, const GameChip& chip) {
  Move group;
  for (const Point2Int cell : FindChipGroup(field.Grid(), chip, std::span(kAround).first(4)))
    group.push_back(field.GetChip(cell));
  return group;
}

// Grows the chain greedily, taking the first fitting neighbour and never stepping back, so it can
// end short of the longest chain there is.
Move ChainFrom(const Match3Field& field, Ref<GameChip> start) {
  Move chain{start};
  const auto canFollow = [&](Point2Int offset) {
    const Ref<GameChip> next = field.GetChip(chain.back()->Index() + offset);
    // A chip already in the chain is refused, as the line may not cross itself.
    return next && next->GetChipColor() == start->GetChipColor() && std::ranges::count(chain, next) == 0;
  };
  while (chain.size() < kLongestChain) {
    const auto* step = std::ranges::find_if(kAround, canFollow);
    if (step == kAround.end()) break;
    chain.push_back(field.GetChip(chain.back()->Index() + *step));
  }
  return chain;
}

}  // namespace

Move FindMove(const Match3Field& field) {
  std::vector<Move> moves;
  for (const Ref<GameChip>& chip : field.Grid().NotNullItems()) {
    moves.push_back(DrawsLines(field) ? ChainFrom(field, chip) : GroupAt(field, *chip));
  }
  // The tuple compares from left to right: a move of two or more chips beats a single one, then a
  // first chip with a collectable wins, then length. A pair that starts on a collectable thus
  // beats a chain of five without one. The board must hold at least one chip, as there is no
  // maximum of nothing.
  return std::ranges::max(moves, {}, [](const Move& move) {
    return std::tuple(move.size() > 1, static_cast<bool>(move.front()->GetPart<CollectItemPart>()), move.size());
  });
}

void MakeMove(Driver& player, const Match3Field& field, const Move& move) {
  if (DrawsLines(field)) {
    player.DragThrough({move.begin(), move.end()});
  } else {
    // One click is enough, since the whole group goes with the chip.
    player.Click(move.front());
  }
}

Ref<Match3Field> WaitForBoard(Driver& player, const GameCore& core) {
  const Ref<UIRoot> ui = core.GetPartUpwards<UIRoot>();
  player.WaitUntil([&] { return ui->IsOpened<Match3HUD>(); }, "the match to begin");
  ReadTutorial(player, *ui);
  player.WaitUntilClickable("Match3HUD/Leave");
  return core.GetPart<Match3Field>();
}

Match3Result PlayMatch3(Driver& player, const GameCore& core) {
  const Ref<Match3Field> field = WaitForBoard(player, core);
  // The field has no input manager once the match is over, so this has to be asked before the
  // manager is used.
  const auto isOver = [&] { return !field->GetInputManager(); };
  while (!isOver()) {
    MakeMove(player, *field, FindMove(*field));
    // Checked before the wait, which a board that is still playable would pass at once; the loop
    // would then repeat the same useless move forever.
    if (field->GetInputManager()->IsPlayable()) throw std::runtime_error("the move started no turn");
    player.WaitUntil([&] { return isOver() || field->GetInputManager()->IsPlayable(); }, "the turn to end");
  }
  player.Click("Match3Results/Close");
  return field->Result();
}

}  // namespace Solvers

}  // namespace lk
