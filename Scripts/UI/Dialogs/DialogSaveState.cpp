/*
 * Turns the saved references back into loaded assets and reopens the dialog panel with them.
 * LoadState has to run first, since LineUp and Speaking look the speakers up in the ActiveDialog
 * that it fills. Describe lists just the saved fields, so ActiveDialog and DialogProblem are
 * worked out anew by each load.
 */
#include "Scripts/UI/Dialogs/DialogSaveState.h"

#include "Engine/Core/Log.h"
#include "Scripts/Cores/Data/SaveExtensions.h"
#include "Scripts/Cores/Game/GameCore.h"
#include "Scripts/Cores/Game/GameCoreShortcuts.h"
#include "Scripts/Dialogs/DialogLayer.h"
#include "Scripts/Dialogs/DialogSettings.h"
#include "Scripts/Framework/UI/UIRoot.h"
#include "Scripts/GameSystems/CharsCore/CharacterSettings.h"
#include "Scripts/UI/Dialogs/DialogPanel.h"

namespace lk {

namespace {

std::string WhyNotLoaded(const Asset<DialogSettings>& dialog) {
  try {
    // The dereference is there only for the exception it may throw, whose text becomes the reason.
    static_cast<void>(*dialog);
  } catch (const std::exception& error) {
    return Log::TextOf(error);
  }
  return {};
}

}  // namespace

Task<> DialogSaveState::LoadState(Ref<GameCore> core) {
  ActiveDialog = co_await SaveExtensions::GetAssetAsync(ActiveDialogRef);
  DialogProblem = ActiveDialog || ActiveDialogRef.IsEmpty() ? std::string() : WhyNotLoaded(ActiveDialogRef);
  // The panel gets this very state, and reads ActiveDialog and DialogProblem from it, so both are
  // filled before it opens.
  DialogPanelData data{.SaveState = Hold(*this)};
  data.DialogCharacter = co_await SaveExtensions::GetAssetAsync(ActiveCharacterRef);
  data.CurrentLayer = co_await SaveExtensions::GetAssetAsync(ActiveLayerRef);
  data.DirectionDialog = co_await SaveExtensions::GetAssetAsync(DirectionDialogRef);
  GameCoreShortcuts::UIRoot(core)->Open<DialogPanel>(std::move(data));
}

// Keeps the saved order and drops speakers that the dialog no longer lists. It reads through
// ActiveDialog, so a loaded dialog is a precondition.
std::vector<ChangeSpeaker> DialogSaveState::LineUp() const {
  std::vector<ChangeSpeaker> lineUp;
  for (const DialogSpeakersState& speaker : Speakers) {
    if (const auto character = ActiveDialog->FindSpeaker(speaker.SpeakerGuid)) lineUp.push_back({character});
  }
  return lineUp;
}

Asset<CharacterSettings> DialogSaveState::Speaking() const {
  const auto speaker = std::ranges::find_if(Speakers, &DialogSpeakersState::IsSpeak);
  return speaker == Speakers.end() ? nullptr : ActiveDialog->FindSpeaker(speaker->SpeakerGuid);
}

void DialogSaveState::Describe(Fields& fields) {
  fields("ActiveDialogRef", ActiveDialogRef);
  fields("ActiveCharacterRef", ActiveCharacterRef);
  fields("ActiveLayerRef", ActiveLayerRef);
  fields("DirectionDialogRef", DirectionDialogRef);
  fields("BranchKey", BranchKey);
  fields("PhraseIndex", PhraseIndex);
  fields("Speakers", Speakers);
}

}  // namespace lk
