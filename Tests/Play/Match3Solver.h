#pragma once

#include <vector>

#include "Engine/Core/Ref.h"

namespace lk {

class Driver;
class GameChip;
class GameCore;
class Match3Field;
class Match3Result;

/// Plays match-3 through input events alone, with whichever input the board has.
namespace Solvers {

/// Waits for the board, reads its tutorial, plays until the turns run out and closes the results, which it returns.
Match3Result PlayMatch3(Driver& player, const GameCore& core);

/// Waits until the board takes input, and reads its tutorial if that is open.
Ref<Match3Field> WaitForBoard(Driver& player, const GameCore& core);
/// A good move: the chips worth a resource first, then the longest.
std::vector<Ref<GameChip>> FindMove(const Match3Field& field);
/// Returns while the turn still plays.
void MakeMove(Driver& player, const Match3Field& field, const std::vector<Ref<GameChip>>& move);

}  // namespace Solvers

}  // namespace lk
