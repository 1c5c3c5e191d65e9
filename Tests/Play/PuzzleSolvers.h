#pragma once

#include "Scripts/UI/Magic/KeyDirection.h"

namespace lk {

class Driver;
class UIRoot;

/// Each solver waits for its game's panel, wins the level through input events alone and clicks the end screen away.
namespace Solvers {

enum class ArrowInput { Keys, Swipes };

void WinWires(Driver& player, const UIRoot& ui);
void WinTub(Driver& player, const UIRoot& ui);
void WinPath(Driver& player, const UIRoot& ui);
/// Reads the tutorial first, if it opens.
void WinArrows(Driver& player, const UIRoot& ui, ArrowInput input = ArrowInput::Keys);

/// Pages through the tutorial, if one is open, and closes it.
void ReadTutorial(Driver& player, const UIRoot& ui);
void EnterArrow(Driver& player, KeyDirection direction, ArrowInput input);

}  // namespace Solvers

}  // namespace lk
