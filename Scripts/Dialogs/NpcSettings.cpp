/*
 * Decides what a click on a character does. Interact goes from task scenes to forced dialogs to
 * small talk, and moves on only when the step before reports that it did nothing. The order of the
 * authored lists is their priority, as each search stops at the first entry that passes. The
 * character's DialogCash carries over between clicks: a forced dialog is noted there, and later
 * searches pass it over.
 */
#include "Scripts/Dialogs/NpcSettings.h"

#include "Scripts/Cores/Game/GameCore.h"
#include "Scripts/Cores/Game/GameCoreShortcuts.h"
#include "Scripts/Cores/Main/MainCore.h"
#include "Scripts/Dialogs/DialogLayer.h"
#include "Scripts/Dialogs/DialogSettings.h"
#include "Scripts/Framework/UI/UIRoot.h"
#include "Scripts/GameSystems/CharsCore/CharactersCore.h"
#include "Scripts/GameSystems/StorySystem/StoryCore.h"
#include "Scripts/UI/Dialogs/DialogPanel.h"

namespace lk {

bool NpcTaskScene::IsPass(GameCore& core) const {
  // An entry without a task or a scene never passes, which lets TryTaskScene use GameScene without
  // a test of its own.
  return SceneTask && GameScene && core.GetPart<StoryCore>()->GetTaskStage(SceneTask) == StoryStage::Active;
}

void NpcTaskScene::Describe(Fields& fields) {
  fields("_sceneTask", SceneTask);
  fields("_nextTask", NextTask);
  fields("_gameScene", GameScene);
}

void ForcedDialog::Describe(Fields& fields) {
  fields("Condition", Condition);
  fields("Dialog", Dialog);
}

void SmallTalk::Describe(Fields& fields) {
  fields("Conditions", Conditions);
  fields("Layer", Layer);
}

void NpcSettings::Interact(GameCore& core) const {
  if (!TryTaskScene(core) && !TryForcedDialog(core)) OpenSmallTalk(core);
}

bool NpcSettings::TryTaskScene(GameCore& core) const {
  const auto scene = std::ranges::find_if(_taskScenes, [&](const NpcTaskScene& each) { return each.IsPass(core); });
  if (scene == _taskScenes.end()) return false;
  const Ref<StoryCore> stories = core.GetPart<StoryCore>();
  stories->CompleteTask(scene->SceneTask);
  // The next task is optional; both task changes are made before the scene is played.
  if (scene->NextTask) stories->StartTask(scene->NextTask);
  scene->GameScene->PlayScene(*core.Origin());
  return true;
}

bool NpcSettings::TryForcedDialog(GameCore& core) const {
  const ForcedDialog* forced = FindForcedDialog(core);
  if (!forced) return false;
  // Noted before the dialog plays, not after it ends, under the same guid that FindForcedDialog
  // asks about.
  core.GetPart<CharactersCore>()->GetCharacterState(_character)->GetDialogCash().OnSpoken(forced->Dialog.Guid());
  forced->Dialog->PlayScene(*core.Origin());
  return true;
}

void NpcSettings::OpenSmallTalk(GameCore& core) const {
  const auto talk = std::ranges::find_if(
      _smallTalks, [&](const SmallTalk& each) { return SafeExtensions::IsSafeAllPass(each.Conditions, core, this); });
  // Only the first passing talk counts: if it has no layer, nothing opens and later talks are not
  // tried.
  if (talk == _smallTalks.end() || !talk->Layer) return;
  GameCoreShortcuts::UIRoot(core)->Open<DialogPanel>({.CurrentLayer = talk->Layer, .DialogCharacter = _character});
}

const ForcedDialog* NpcSettings::FindForcedDialog(GameCore& core) const {
  const DialogCash& spoken = core.GetPart<CharactersCore>()->GetCharacterState(_character)->GetDialogCash();
  const auto forced = std::ranges::find_if(_directionDialogs, [&](const ForcedDialog& each) {
    // The conditions come last, so they are asked only for a dialog that is set and not yet
    // spoken.
    return each.Dialog && !spoken.IsSpoken(each.Dialog.Guid()) &&
           SafeExtensions::IsSafeAllPass(each.Condition, core, this);
  });
  // Points into _directionDialogs, so it holds only as long as that list is left unchanged.
  return forced == _directionDialogs.end() ? nullptr : &*forced;
}

void NpcSettings::Describe(Fields& fields) {
  fields("_character", _character);
  fields("_taskScenes", _taskScenes);
  fields("_directionDialogs", _directionDialogs);
  fields("_smallTalks", _smallTalks);
}

}  // namespace lk
