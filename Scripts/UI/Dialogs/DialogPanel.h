#pragma once

#include <optional>

#include "Engine/Core/OrderedSet.h"
#include "Scripts/Dialogs/PhraseAnswer.h"
#include "Scripts/Framework/Timers/Timers.h"
#include "Scripts/Framework/UI/ISavablePage.h"
#include "Scripts/Framework/UI/PanelWithData.h"
#include "Scripts/UI/Dialogs/DialogPanelData.h"

namespace lk {

class AnswerContainer;
class DialogCash;
class DialogsControlPanel;
class DialogTextField;
class DialogViewsController;
class IBranch;
class Image;
class InputItem;
class Label;
class Phrase;
class ScriptableTag;

/// Plays dialogs and shows dialog menus over the current location.
///
/// An action or a quick load may close the panel or start another dialog in the middle of a step. Each of those ends
/// the current flow, so a step looks at the flow's token after every wait and every authored action.
class DialogPanel final : public PanelWithData<DialogPanelData>, public ISavablePage {
 public:
  static constexpr std::string_view kUnknownName = "?????";

  enum class PanelState { AwaitInput, UpdateContent, AwaitTimer };

  /// True in a replay from the memory gallery, when no session runs.
  bool IsMemory() const;

  void OnSelectAnswer(const PhraseAnswer& answer);
  void OnSelectDialog(Asset<DialogSettings> dialog);
  /// An empty menu closes the panel.
  void ShowLayerSelection(Asset<DialogLayer> layer);

  std::shared_ptr<IPanelSaveState> GetSaveState() override;
  void Tick(float delta) override;
  void Describe(Fields& fields) override;

 private:
  // Opening, closing and input: DialogPanel.cpp.
  void Enable() override;
  void Disable() override;
  void OnActivated() override;
  void OnDeactivated() override;
  void SetWorldActive(bool isActive);
  void SetNpcsVisible(bool isVisible);
  bool CanAdvance() const;
  bool IsSubmit(float delta);
  void OnNextClick(const PointerEvent& event);
  void OnNextInput();
  void OnHideText();
  void OnLanguageChanged();
  void CopyAssetName() const;

  // The way through a dialog: DialogPanelFlow.cpp.
  Task<> CloseOnFailure(Task<> step);
  Task<> Start();
  Task<> RunDialog(Asset<DialogSettings> dialog);
  bool SetDialog(const Asset<DialogSettings>& dialog);
  void SetBackground(const Asset<Sprite>& special);
  bool SetBranch(const IBranch& branch);
  void NextPhase();
  const Phrase* TakeNextPhrase();
  Task<> PushPhrase();
  void SetSpeakerName(const Asset<CharacterSettings>& speaker);
  void WriteHistory();
  void ShowAnswers();
  void RaiseStyleTag(PhraseAnswer::ChangeCharacterPoints points);
  void TryRunBranch(const std::string& name);
  void TryNextBranch();
  void OnDialogEnd();
  void ShowLayer(const Asset<DialogLayer>& layer);
  void AwaitTakeOver();
  DialogCash& Cash();
  void ClearDialogState();
  Task<> ClosePanel();

  // Coming back from a save: DialogPanelSave.cpp.
  Task<> Restore();
  Task<bool> TryLoadState(std::shared_ptr<DialogSaveState> state);

  Ref<Canvas> _contentCanvas;
  Ref<Image> _background;
  Ref<DialogsControlPanel> _controlPanel;
  Ref<DialogTextField> _text;
  Ref<Label> _speaker;
  Ref<PointerHandler> _nextHandler;
  Ref<AnswerContainer> _answerContainer;
  Ref<DialogViewsController> _views;
  Ref<Canvas> _fadeCanvas;
  float _missClickDelay = 0.2F;
  float _submitSkipDeltaThreshold = 0.2F;
  Asset<InputItem> _submitAction;
  Asset<InputItem> _skipAction;
  Asset<InputItem> _infoKey;
  Ref<SceneObject> _skipTextMark;
  Asset<ScriptableTag> _leaderTag;
  Asset<ScriptableTag> _performerTag;
  Asset<ScriptableTag> _achieverTag;

  /// Still set while the menu that its last branch opened is shown.
  Asset<DialogSettings> _dialog;
  Asset<DialogLayer> _currentLayer;
  Ref<const IBranch> _branch;
  /// The next phrase to try.
  int _phraseIndex = -1;
  /// The phrase on screen. It is part of an asset.
  const Phrase* _current = nullptr;
  Asset<CharacterSettings> _currentSpeaker;
  std::shared_ptr<DialogCash> _dialogCash;
  /// The branches entered since the player was last waited for. Entering one twice is an endless loop.
  OrderedSet<Ref<const IBranch>> _passedBranches;

  PanelState _state = PanelState::UpdateContent;
  std::optional<Timer> _phraseTimer;
  /// Runs while the panel is on top with nothing left to show; once it has run out, the player may leave.
  std::optional<Timer> _takeOverTimer;
  bool _isOpen = false;
  bool _isClosing = false;
  double _startTime = 0;
  float _pressedDelta = 0;
  /// Stops the stage's animations when the panel is gone.
  CancellationSource _cancellationToken{*this};
  CancellationSource _flow{*this};
};

}  // namespace lk
