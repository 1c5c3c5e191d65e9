/*
 * Lists types of the mini-games as the template arguments of one file-local constant, which does
 * its work by being constructed, as no code here reads it.
 */
#include "Engine/Serialization/Kinds.h"
#include "Scripts/GameSystems/MiniGames/DoneScreen.h"
#include "Scripts/GameSystems/MiniGames/PaidTips.h"
#include "Scripts/GameSystems/MiniGames/StartActions.h"
#include "Scripts/Sandboxes/MiniGameSandboxes.h"

namespace lk {

namespace {

const KindList<DoneScreen, PaidTips, StartPipeGameT, StartPipeGameD, StartTubGameT, StartTubGameD, StartPathGameT,
               StartPathGameD, PipeSandbox, TubGameSandbox, PathGameSandbox, ArrowGameSandbox, Match3Sandbox>
    kKinds;

}  // namespace

}  // namespace lk
