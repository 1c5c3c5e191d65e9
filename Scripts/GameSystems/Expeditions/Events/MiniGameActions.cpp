/*
 * Opens MagicPanel at the authored difficulty and gives it the two outcome callbacks of
 * StartMiniGame, so the panel's result decides the event's next stage.
 */
#include "Scripts/GameSystems/Expeditions/Events/MiniGameActions.h"

#include "Scripts/UI/Magic/MagicPanel.h"

namespace lk {

void MiniGameArrow::Invoke(UseEventAnswer context) {
  GameCoreShortcuts::UIRoot(context.GameCore)
      ->Open<MagicPanel>(
          {.Difficulty = _difficulty, .CompleteCallback = OnSuccess(context), .FailCallback = OnCancel(context)});
}

void MiniGameArrow::Describe(Fields& fields) {
  StartMiniGame::Describe(fields);
  fields("_difficulty", _difficulty);
}

}  // namespace lk
