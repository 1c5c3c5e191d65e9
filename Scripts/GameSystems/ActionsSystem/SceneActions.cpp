/*
 * Opens scenes, dialog menus and the panels that lead on to them. A start action without its asset
 * logs an error and does nothing. The input and mail panels return at once and go on through a
 * callback when the player is done.
 */
#include "Scripts/GameSystems/ActionsSystem/SceneActions.h"

#include "Engine/Core/Log.h"
#include "Scripts/Cores/Game/GameCoreShortcuts.h"
#include "Scripts/Cores/Save/GameSave.h"
#include "Scripts/Dialogs/DialogLayer.h"
#include "Scripts/Dialogs/DialogSettings.h"
#include "Scripts/Framework/UI/UIRoot.h"
#include "Scripts/GameSystems/ActionsSystem/PlayLater.h"
#include "Scripts/UI/Dialogs/DialogPanel.h"
#include "Scripts/UI/Shared/InputTextPanel.h"
#include "Scripts/UI/Shared/MailPanel.h"

namespace lk {
namespace {

constexpr std::string_view kNothingToStart = "Try start Null dialog";

}  // namespace

void StartGameScene::Invoke(GameCore& core) {
  // The log entry carries this action along, since the message is the same for both start actions.
  if (!_dialog) return Log::Error(kNothingToStart, this);
  _dialog->PlayScene(*core.Origin());
}

void StartGameScene::Describe(Fields& fields) { fields("_dialog", _dialog); }

void StartDialogLayer::Invoke(GameCore& core) {
  if (!_layer) return Log::Error(kNothingToStart, this);
  GameCoreShortcuts::UIRoot(core)->Open<DialogPanel>({.CurrentLayer = _layer});
}

void StartDialogLayer::Describe(Fields& fields) { fields("_layer", _layer); }

void OpenInputPanel::Invoke(GameCore& core) {
  const Ref<UIRoot> ui = GameCoreShortcuts::UIRoot(core);
  // Everything is captured by value, not through this, so the callback does not depend on the
  // action still existing. The save is the one that was current when the panel opened.
  const auto goOn = [ui, save = core.GetGameSave(), key = _key, next = _nextDialog](std::string text) {
    // The word is stored before the dialog opens, so the dialog can already show it, for instance
    // as a custom character name. Without a save the word is dropped and the dialog opens all the
    // same.
    if (save) save->AddSpecialWord(key, std::move(text));
    ui->Open<DialogPanel>({.DirectionDialog = next});
  };
  ui->Open<InputTextPanel>({.Header = _header, .OnComplete = goOn});
}

void OpenInputPanel::Describe(Fields& fields) {
  fields("_key", _key);
  fields("_header", _header);
  fields("_nextDialog", _nextDialog);
}

void OpenMailPanel::Invoke(GameCore& core) {
  // Unlike the input panel, this goes on through PlayLater, so nothing plays once the session is
  // over or if no scene is set.
  GameCoreShortcuts::UIRoot(core)->Open<MailPanel>({.TextKey = _text, .OnRead = PlayLater(_nextDialog, core)});
}

void OpenMailPanel::Describe(Fields& fields) {
  fields("_text", _text);
  fields("_nextDialog", _nextDialog);
}

}  // namespace lk
