/*
 * Gathers the dialog UI's types in one KindList; the constant is private to this file and nothing
 * reads it, so constructing it is its whole use.
 */
#include "Engine/Serialization/Kinds.h"
#include "Scripts/UI/Dialogs/AnswerContainer.h"
#include "Scripts/UI/Dialogs/AnswerItem.h"
#include "Scripts/UI/Dialogs/CharacterView.h"
#include "Scripts/UI/Dialogs/DialogPanel.h"
#include "Scripts/UI/Dialogs/DialogSaveState.h"
#include "Scripts/UI/Dialogs/DialogTextField.h"
#include "Scripts/UI/Dialogs/DialogViewsController.h"
#include "Scripts/UI/Dialogs/DialogsControlPanel.h"
#include "Scripts/UI/Dialogs/DressView.h"
#include "Scripts/UI/Dialogs/SwitchingImage.h"

namespace lk {
namespace {

// DialogSpeakersState needs no entry to be described: DialogSaveState holds it by value.
const KindList<DialogPanel, DialogSaveState, DialogsControlPanel, DialogTextField, AnswerContainer, AnswerItem,
               DialogViewsController, CharacterView, SwitchingImage, DressView>
    kKinds;

}  // namespace
}  // namespace lk
