/*
 * Lists the concrete conditions and actions of the actions system for the serializer, in two
 * constants that are built during static initialization. Nothing reads the lists afterwards, so
 * their whole effect lies in their construction. They have internal linkage, so no other file can
 * refer to them, and the linker must be made to keep this object file if it comes from a static
 * library.
 */
#include "Engine/Serialization/Kinds.h"
#include "Scripts/GameSystems/ActionsSystem/AConditionalAction.h"
#include "Scripts/GameSystems/ActionsSystem/CharacterActions.h"
#include "Scripts/GameSystems/ActionsSystem/Conditions.h"
#include "Scripts/GameSystems/ActionsSystem/EffectActions.h"
#include "Scripts/GameSystems/ActionsSystem/GameModeActions.h"
#include "Scripts/GameSystems/ActionsSystem/GroupConditions.h"
#include "Scripts/GameSystems/ActionsSystem/LocationActions.h"
#include "Scripts/GameSystems/ActionsSystem/ProgressActions.h"
#include "Scripts/GameSystems/ActionsSystem/SceneActions.h"
#include "Scripts/GameSystems/ActionsSystem/UnlockActions.h"

namespace lk {
namespace {

// The GroupConditions template is not a kind itself; its three concrete classes are listed
// instead.
const KindList<IsCurrentLocation, IsHaveReputation, IsKnowCharacter, IsPartOfDay, IsStoryStage, IsTaskState,
               TagCondition, ResourceCondition, TriggerGroupConditions, DialogGroupConditions,
               GenerationGroupConditions>
    kConditions;

// A derived action needs its own entry even when its base has one, as with DoTransfer and
// TriggerTransfer.
const KindList<StoryAction, TaskAction, TagAction, ResourceAction, OpenUIPart, OpenCharacterName, AddCharacter,
               Chars::RememberItem, StartGameScene, StartDialogLayer, OpenInputPanel, OpenMailPanel, ShowTutor,
               ShowTutorial, OpenTutorialPanel, System::SwitchMusicSource, DoShakeCamera, DoNextDay, ReloadLocation,
               DoTransfer, TriggerTransfer, DialogConditionalAction, TriggerConditionalAction, LootConditionalAction,
               StoryConditionalAction, StartArrowGame, StartMatch3, AddMemoryItem, VaultBlueprintAction, OpenEquipment>
    kActions;

}  // namespace
}  // namespace lk
