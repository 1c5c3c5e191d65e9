/*
 * Puts a copy of the level under `_levelParent`, joins its callbacks to the panel's sound and
 * completion, and offers tips that act on that copy. Clearing destroys the copy and withdraws the
 * offer.
 */
#include "Scripts/GameSystems/WiresGame/PipeMiniGamePanel.h"

#include "Engine/Scene/Instantiate.h"
#include "Scripts/GameSystems/MiniGames/PaidTips.h"

namespace lk {

void PipeMiniGamePanel::BuildLevel() {
  _level = Instantiate(*Data()->Level, _levelParent);
  _level->Run([this] { PlaySound(_rotateSound); }, [this] { Complete(); });
  _tips->Offer(Core(), [this] { _level->UseTips(); });
}

void PipeMiniGamePanel::ClearLevel() {
  if (_level) _level->Owner().Destroy();
  _tips->Withdraw();
}

void PipeMiniGamePanel::OnDeactivated() {
  ALevelPanel::OnDeactivated();
  // A solved level has already been reported through Complete, so it is not failed too.
  if (!IsComplete()) Data()->FailCallback();
}

void PipeMiniGamePanel::Describe(Fields& fields) {
  ALevelPanel::Describe(fields);
  fields("_levelParent", _levelParent);
  fields("_tips", _tips);
  fields("_rotateSound", _rotateSound);
}

}  // namespace lk
