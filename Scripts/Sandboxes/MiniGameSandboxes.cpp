/*
 * Goes straight from a new session into a mini-game. For a list of levels, `StartLevel` opens a
 * panel and gives it a callback that calls `StartLevel` again, so each panel leads to the next
 * until the list runs out and `Cheer` writes to the log. The path game opens a single level, and
 * the match-three game is started at a location found in the session.
 */
#include "Scripts/Sandboxes/MiniGameSandboxes.h"

#include "Engine/Core/Log.h"
#include "Scripts/Cores/Game/GameCore.h"
#include "Scripts/Cores/Game/GameCoreShortcuts.h"
#include "Scripts/GameSystems/MiniGames/Match3/GameFieldSettings.h"
#include "Scripts/GameSystems/MiniGames/Match3/Match3GameLocation.h"
#include "Scripts/GameSystems/PathGame/PathGamePanel.h"
#include "Scripts/GameSystems/TubGame/TubGamePanel.h"
#include "Scripts/GameSystems/WiresGame/PipeMiniGamePanel.h"
#include "Scripts/UI/Magic/MagicPanel.h"

namespace lk {

namespace {

void Cheer() { Log::Information("Huray!"); }

}  // namespace

void ALevelRunSandbox::StartLevel(Ref<GameCore> core) {
  // The index goes up before the test. With two levels the calls open 0 and then 1, and the third
  // call finds 2 and cheers. An empty list cheers at once.
  if (++_index < LevelCount()) {
    OpenLevel(*GameCoreShortcuts::UIRoot(core), _index, [self = Hold(*this), core] { self->StartLevel(core); });
  } else {
    Cheer();
  }
}

void PipeSandbox::OpenLevel(UIRoot& ui, int index, const Callback<void()>& next) const {
  ui.Open<PipeMiniGamePanel>({.Level = _level[index], .CompleteCallback = next});
}

void PipeSandbox::Describe(Fields& fields) {
  ASandbox::Describe(fields);
  fields("_level", _level);
}

void TubGameSandbox::OpenLevel(UIRoot& ui, int index, const Callback<void()>& next) const {
  ui.Open<TubGamePanel>({.Level = _level[index], .CompleteCallback = next});
}

void TubGameSandbox::Describe(Fields& fields) {
  ASandbox::Describe(fields);
  fields("_level", _level);
}

void ArrowGameSandbox::OpenLevel(UIRoot& ui, int index, const Callback<void()>& next) const {
  ui.Open<MagicPanel>({.Difficulty = _level[index], .CompleteCallback = next, .FailCallback = next});
}

void ArrowGameSandbox::Describe(Fields& fields) {
  ASandbox::Describe(fields);
  fields("_level", _level);
}

void PathGameSandbox::Jump(GameCore& core) {
  // There is no next level here, so completion goes directly to `Cheer`.
  GameCoreShortcuts::UIRoot(core)->Open<PathGamePanel>({.Level = _level, .CompleteCallback = Cheer});
}

void PathGameSandbox::Describe(Fields& fields) {
  ASandbox::Describe(fields);
  fields("_level", _level);
}

void Match3Sandbox::Jump(GameCore& core) {
  // Nothing starts when no location is found for these settings.
  if (const auto location = Match3GameLocation::Find(core, _settings.Guid())) location->StartMatch();
}

void Match3Sandbox::Describe(Fields& fields) {
  ASandbox::Describe(fields);
  fields("_settings", _settings);
}

}  // namespace lk
