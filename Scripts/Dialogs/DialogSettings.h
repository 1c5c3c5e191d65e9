#pragma once

#include <optional>

#include "Scripts/Dialogs/DialogBranch.h"
#include "Scripts/Dialogs/GameSceneSettings.h"

namespace lk {

class Sprite;

/// The scene that follows a dialog, if all the conditions pass.
struct ConditionalNextDialog {
  void Describe(Fields& fields);

  Authored<IDialogCondition> Conditions;
  Asset<GameSceneSettings> NextDialog;
};

/// A dialog: a small graph of branches, played by the DialogPanel.
class DialogSettings final : public GameSceneSettings {
 public:
  void PlayScene(MainCore& core) const override;

  /// Empty for the background of the current location.
  const Asset<Sprite>& SpecialBackground() const { return _specialBackground; }
  const std::vector<ChangeSpeaker>& StartSpeakers() const { return _startSpeakers; }
  const IBranch& StartBranch() const { return _firstBranch; }
  const std::vector<DialogBranch>& Branches() const { return _branches; }
  /// A next scene takes the place of the end actions.
  const std::optional<ConditionalNextDialog>& NextDialog() const { return _nextDialog; }
  const Authored<IDialogAction>& EndActions() const { return _endActions; }

  /// These two give an empty reference when the dialog has none such.
  Ref<const IBranch> FindBranch(std::string_view key) const;
  Asset<CharacterSettings> FindSpeaker(std::string_view guid) const;

  std::string_view LocalizationPackName() const override { return "dialogs.csv"; }
  void Describe(Fields& fields) override;

  /// The content check of a key that leads to a branch: the player would meet the error panel where it leads.
  static Reader::Check CheckBranchKey(std::string key);
  /// The content check of a line-up: a saved stage is rebuilt from the dialog's speakers, so anyone else would vanish
  /// from it on loading.
  static Reader::Check CheckLineUp(const std::vector<ChangeSpeaker>& lineUp);

 private:
  /// Not read in play: a note for writers on what the dialog is about.
  std::string _mainThemeDescription;
  Asset<Sprite> _specialBackground;
  /// Everyone who may appear. A saved stage is rebuilt from these.
  std::vector<Asset<CharacterSettings>> _speakers;
  /// The whole line-up on stage as the dialog opens, each taking the first free place: the first on the right, the next
  /// on the left, a third between them; all must be among the _speakers.
  std::vector<ChangeSpeaker> _startSpeakers;
  FirstBranch _firstBranch;
  std::vector<DialogBranch> _branches;
  std::optional<ConditionalNextDialog> _nextDialog;
  Authored<IDialogAction> _endActions;
};

}  // namespace lk
