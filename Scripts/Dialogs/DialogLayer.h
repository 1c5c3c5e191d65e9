#pragma once

#include "Scripts/Cores/Data/LocalizableSO.h"
#include "Scripts/Dialogs/ADialogItem.h"
#include "Scripts/Dialogs/Phrase.h"

namespace lk {

/// A menu of things to talk about with one character.
class DialogLayer final : public LocalizableSO {
 public:
  bool CanExit() const { return _canExit; }
  /// Where the way out leads; without one it closes the panel.
  const Asset<DialogLayer>& PreviewLayer() const { return _previewLayer; }
  /// The key of the line shown while the menu is open.
  const std::string& FirstPhraseText() const { return _firstPhraseText; }
  const Asset<CharacterSettings>& Speaker() const { return _speaker; }
  const std::vector<ChangeSpeaker>& StartSpeakers() const { return _startSpeakers; }

  /// These two follow the links to other menus. A link back to a menu on the way adds nothing.
  bool IsHaveAny(GameCore& core) const;
  bool IsHaveNew(GameCore& core, const DialogCash& cash) const;
  /// The speaker's relationship lines, then the available entries. A menu without a speaker has none at all.
  AnswerItems GetAnswers(const MenuContext& menu) const;

  std::string_view LocalizationPackName() const override { return "dialogs.csv"; }
  void Describe(Fields& fields) override;

 private:
  bool _canExit = true;
  Asset<DialogLayer> _previewLayer;
  std::string _firstPhraseText;
  Asset<CharacterSettings> _speaker;
  /// The whole line-up on stage while the menu is open, each taking the first free place: the first on the right, the
  /// next on the left, a third between them.
  std::vector<ChangeSpeaker> _startSpeakers;
  Authored<ADialogItem> _dialogVariants;

  // One for each walk, because the search for news asks what is available as it goes.
  mutable bool _isSearchedForAny = false;
  mutable bool _isSearchedForNew = false;
};

}  // namespace lk
