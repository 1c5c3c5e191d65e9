/*
 * Lists the scene panel, its save record and the choice button for the serializer.
 */
#include "Engine/Serialization/Kinds.h"
#include "Scripts/UI/InteractableScenes/InteractableScenePanel.h"
#include "Scripts/UI/InteractableScenes/InteractableVariant.h"

namespace lk {
namespace {

const KindList<InteractableScenePanel, InteractableScenePanelSaveState, InteractableVariant> kKinds;

}  // namespace
}  // namespace lk
