/*
 * Lists the concrete scene, step and view types for the serializer, grouped by role.
 */
#include "Engine/Serialization/Kinds.h"
#include "Scripts/InteractableScenes/InteractableSceneSettings.h"
#include "Scripts/InteractableScenes/Steps/PanelSteps.h"
#include "Scripts/InteractableScenes/Steps/SimpleSteps.h"
#include "Scripts/InteractableScenes/Steps/TextSteps.h"
#include "Scripts/InteractableScenes/View/ComicsAnimator.h"
#include "Scripts/InteractableScenes/View/FrameAnimator.h"
#include "Scripts/InteractableScenes/View/FullscreenDialog.h"
#include "Scripts/InteractableScenes/View/Puppets.h"

namespace lk {
namespace {

const KindList<InteractableSceneSettings> kScenes;
// A TransitionItems list holds pointers to ATransitionItem, so the concrete steps are named here.
// APanelTransition is not among them, only the two steps built on it.
const KindList<ActionsTransition, AnimationTransition, AwaitClickTransition, BubbleTextTransition, FadeTransition,
               InputValueTransition, MagicTransition, SwitchMusicSource, TextTransitionItem>
    kSteps;
const KindList<ComicsAnimator, FrameAnimator, FullscreenDialog, PuppetAnimator, PuppetPlayer> kViews;

}  // namespace
}  // namespace lk
