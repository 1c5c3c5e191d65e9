#include "Engine/Core/Log.h"
#include "Engine/Tasks/Waits.h"
#include "Scripts/Cores/Game/GameCore.h"
#include "Scripts/Dialogs/DialogLayer.h"
#include "Scripts/Dialogs/DialogSettings.h"
#include "Scripts/GameSystems/CharsCore/CharacterSettings.h"
#include "Scripts/UI/Dialogs/AnswerContainer.h"
#include "Scripts/UI/Dialogs/DialogPanel.h"
#include "Scripts/UI/Dialogs/DialogSaveState.h"
#include "Scripts/UI/Dialogs/DialogViewsController.h"

namespace lk {

std::shared_ptr<IPanelSaveState> DialogPanel::GetSaveState() {
  if (Data()->SaveState) return Data()->SaveState;
  if (IsMemory() || _isClosing) return nullptr;

  const auto state = std::make_shared<DialogSaveState>();
  state->DirectionDialogRef = Data()->DirectionDialog;
  state->ActiveLayerRef = _currentLayer;
  state->ActiveCharacterRef = Data()->DialogCharacter;
  // A dialog that has turned into its menu is over: the save returns to the menu, not to the last phrase.
  const bool isInMenu = !_current && _answerContainer->IsAwaitAnswer() && !Data()->DirectionDialog;
  if (!_dialog || isInMenu) return state;

  state->ActiveDialogRef = _dialog;
  if (_branch) state->BranchKey = _branch->Key();
  state->PhraseIndex = _phraseIndex - 1;
  state->Speakers = _views->GetSaveStates();
  return state;
}

Task<> DialogPanel::Restore() {
  const CancellationToken flow = _flow.Restart();
  // Until the session runs, the panel would take itself for a replay and give away every name.
  co_await WaitUntil([this] { return !IsMemory(); }, flow);
  // The location has only now been enabled, which shows its characters behind the stage.
  SetNpcsVisible(false);
  if (!co_await TryLoadState(Data()->SaveState)) Close();
}

Task<bool> DialogPanel::TryLoadState(std::shared_ptr<DialogSaveState> state) {
  const CancellationToken flow = _flow.Token();
  _currentLayer = Data()->CurrentLayer;
  const Asset<DialogSettings> dialog = state->ActiveDialog;
  if (!dialog && !_currentLayer) {
    // The mistake in the dialog's file is what the player can pass on: it names the file and the line.
    constexpr std::string_view kInvalid = "Loaded panel state is invalid. not contains dialogs";
    Log::Error(state->DialogProblem.empty() ? std::string(kInvalid) : Format("{}: {}", kInvalid, state->DialogProblem),
               this);
    co_return false;
  }
  if (!dialog) {
    Data()->SaveState.reset();
    CloseOnFailure(Start()).Forget();
    co_return true;
  }

  SetDialog(dialog);
  const Ref<const IBranch> branch =
      state->BranchKey.empty() ? &dialog->StartBranch() : dialog->FindBranch(state->BranchKey);
  if (!branch || !SetBranch(*branch)) co_return false;
  _phraseIndex = std::max(state->PhraseIndex, 0);
  if (_phraseIndex >= std::ssize(branch->Phrases())) co_return false;

  _views->HideAllImmediately();
  co_await _views->ChangeSpeakers(state->LineUp(), _cancellationToken.Token());
  flow.ThrowIfCancelled();
  Data()->SaveState.reset();
  SetSpeakerName(state->Speaking());
  _views->SetSpeaker(state->Speaking());
  NextPhase();
  co_return true;
}

}  // namespace lk
