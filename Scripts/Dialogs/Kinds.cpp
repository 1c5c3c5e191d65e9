/*
 * Names the dialog, menu, menu entry and NPC types in one KindList constant; the abstract
 * ADialogItem is not among them.
 */
#include "Engine/Serialization/Kinds.h"
#include "Scripts/Dialogs/DialogItems.h"
#include "Scripts/Dialogs/DialogLayer.h"
#include "Scripts/Dialogs/DialogSettings.h"
#include "Scripts/Dialogs/NpcSettings.h"

namespace lk {
namespace {

const KindList<DialogSettings, DialogLayer, DialogsGroup, SimpleDialog, ResourceQuestDialog, Dialogs::ChangeLayer,
               NpcSettings>
    kKinds;

}  // namespace
}  // namespace lk
