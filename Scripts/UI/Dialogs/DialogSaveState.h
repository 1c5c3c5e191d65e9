#pragma once

#include "Scripts/Dialogs/Phrase.h"
#include "Scripts/Framework/UI/ISavablePage.h"
#include "Scripts/UI/Dialogs/DialogSpeakersState.h"

namespace lk {

class DialogLayer;
class DialogSettings;

/// Where the dialog panel was when the game was saved. Shared-owned.
struct DialogSaveState final : IPanelSaveState {
  Task<> LoadState(Ref<GameCore> core) override;
  /// Who was on stage, and who was speaking, as far as the loaded dialog still lists them.
  std::vector<ChangeSpeaker> LineUp() const;
  Asset<CharacterSettings> Speaking() const;

  void Describe(Fields& fields) override;

  Asset<DialogSettings> ActiveDialogRef;
  Asset<CharacterSettings> ActiveCharacterRef;
  Asset<DialogLayer> ActiveLayerRef;
  Asset<DialogSettings> DirectionDialogRef;
  /// Empty for the first branch.
  std::string BranchKey;
  /// The phrase on screen.
  int PhraseIndex = 0;
  std::vector<DialogSpeakersState> Speakers;

  /// Filled by LoadState; empty when the dialog is gone.
  Asset<DialogSettings> ActiveDialog;
  /// Why the saved dialog did not load, such as the mistake in its file with the file's name and line; empty when it
  /// loaded or none was saved.
  std::string DialogProblem;
};

}  // namespace lk
