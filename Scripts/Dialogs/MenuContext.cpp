/*
 * Builds the entries of a menu from one shared template, and packs a dialog or a layer into an
 * effect that runs on a click.
 */
#include "Scripts/Dialogs/MenuContext.h"

#include "Scripts/Cores/Game/GameCore.h"
#include "Scripts/Cores/Localization/LocShortcuts.h"
#include "Scripts/UI/Dialogs/AnswerItem.h"

namespace lk {

Ref<AnswerItem> MenuContext::Rent(AnswerData data) const {
  return Origin.Get(*LocShortcuts::LocCoreOf(Core), std::move(data));
}

Callback<void()> MenuContext::Starting(const Asset<DialogSettings>& dialog) const {
  // Copies the callback, as the context is gone before the click comes.
  return [show = OnShowDialog, dialog] { show(dialog); };
}

Callback<void()> MenuContext::Opening(const Asset<DialogLayer>& layer) const {
  return [change = OnChangeLayer, layer] { change(layer); };
}

}  // namespace lk
