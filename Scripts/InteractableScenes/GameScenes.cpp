/*
 * Answers whether a dialog or an interactable scene is open, and whether an action starts one.
 */
#include "Scripts/InteractableScenes/GameScenes.h"

#include "Scripts/Cores/Game/IGameAction.h"
#include "Scripts/Framework/UI/UIRoot.h"
#include "Scripts/GameSystems/ActionsSystem/SceneActions.h"
#include "Scripts/UI/Dialogs/DialogPanel.h"
#include "Scripts/UI/InteractableScenes/InteractableScenePanel.h"

namespace lk {

bool GameScenes::IsAnyPlaying(const UIRoot& ui) {
  return ui.IsOpened<DialogPanel>() || ui.IsOpened<InteractableScenePanel>();
}

bool GameScenes::IsStartedBy(const IGameAction* action) {
  // A null action casts to null, so it counts as starting nothing.
  return dynamic_cast<const StartGameScene*>(action) != nullptr;
}

}  // namespace lk
