/*
 * Leads a dialog from its start branch to its end. RunDialog sets the dialog and branch,
 * PushPhrase shows one phrase per step, and TryNextBranch moves on to a named branch, a menu or
 * another dialog once the phrases run out. Choices come back through OnSelectAnswer,
 * OnSelectDialog and ShowLayerSelection. Start, RunDialog and ClosePanel restart _flow, which
 * cancels the tokens of earlier steps; a step therefore takes its token first and tests it after a
 * wait or authored actions, before it touches the shared state.
 */
#include "Engine/Core/Log.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Scripts/Cores/Game/GameCore.h"
#include "Scripts/Cores/Location/LocationManager.h"
#include "Scripts/Cores/Main/MainCore.h"
#include "Scripts/Cores/Save/GameSave.h"
#include "Scripts/Cores/Settings/GlobalCacheCore.h"
#include "Scripts/Dialogs/DialogLayer.h"
#include "Scripts/Dialogs/DialogSettings.h"
#include "Scripts/Framework/UI/UIRoot.h"
#include "Scripts/GameSystems/CharsCore/CharactersCore.h"
#include "Scripts/Location/LocationRoot.h"
#include "Scripts/UI/Dialogs/AnswerContainer.h"
#include "Scripts/UI/Dialogs/DialogPanel.h"
#include "Scripts/UI/Dialogs/DialogTextField.h"
#include "Scripts/UI/Dialogs/DialogViewsController.h"

namespace lk {
namespace {

/// Longer than any panel's hide, after which that panel's callback may still start the next scene.
constexpr float kTakeOverSeconds = 1;

template <class Marker>
bool Is(const std::shared_ptr<IDialogAction>& action) {
  // A null action matches no marker, because dynamic_cast of a null pointer gives null.
  return dynamic_cast<const Marker*>(action.get()) != nullptr;
}

}  // namespace

Task<> DialogPanel::CloseOnFailure(Task<> step) {
  try {
    co_await step;
  } catch (const CancelledError&) {
    // Cancelling is an ordinary way for a flow to end, so it passes through without a log entry
    // and without closing the panel, which may already be playing something else.
    throw;
  } catch (const std::exception& error) {
    Log::Exception(error, this);
    Close();
  }
}

Task<> DialogPanel::Start() {
  if (Data()->DirectionDialog) co_return co_await RunDialog(Data()->DirectionDialog);
  const Asset<DialogLayer> layer = Data()->CurrentLayer;
  if (!layer) co_return Close();

  const CancellationToken flow = _flow.Restart();
  ClearDialogState();
  _currentLayer = layer;
  SetBackground(nullptr);
  co_await _views->ChangeSpeakers(layer->StartSpeakers(), _cancellationToken.Token());
  if (!flow.IsCancelled()) ShowLayerSelection(layer);
}

Task<> DialogPanel::RunDialog(Asset<DialogSettings> dialog) {
  const CancellationToken flow = _flow.Restart();
  const bool isNew = SetDialog(dialog);
  // Before the wait, so that a save made during it does not pair this dialog with the last one's branch.
  if (!SetBranch(dialog->StartBranch())) co_return co_await ClosePanel();
  if (isNew) co_await _views->ChangeSpeakers(dialog->StartSpeakers(), _cancellationToken.Token());
  if (!flow.IsCancelled()) NextPhase();
}

bool DialogPanel::SetDialog(const Asset<DialogSettings>& dialog) {
  // Compared before ClearDialogState empties _dialog; after that, a repeated dialog would look new
  // and RunDialog would change the speakers again.
  const bool isNew = dialog != _dialog;
  ClearDialogState();
  _dialog = dialog;
  Cash().OnSpoken(dialog.Guid());
  SetBackground(dialog->SpecialBackground());
  Origin()->Origin()->Cache()->OnDialogShow(dialog.Guid());
  return isNew;
}

void DialogPanel::SetBackground(const Asset<Sprite>& special) {
  const Ref<LocationRoot> location = Core()->GetPart<LocationManager>()->ActiveLocation();
  // The special picture wins over the location's own. With neither, the sprite is empty and the
  // image is switched off.
  _background->SetSprite(!special && location ? location->DialogBack() : special);
  _background->SetComponentEnabled(static_cast<bool>(_background->GetSprite()));
}

bool DialogPanel::SetBranch(const IBranch& branch) {
  // Add refuses a branch that is already in the set. If A leads to B and B back to A with no
  // phrase passing its conditions, A and B are added and the second A fails here, which ends the
  // loop.
  if (!_passedBranches.Add(branch)) {
    Log::Error("branches lead to each other with no phrase to show in dialog", _dialog.Get());
    return false;
  }
  _branch = branch;
  _current = nullptr;
  _speaker->SetText("");
  _phraseIndex = 0;
  return true;
}

void DialogPanel::NextPhase() {
  if (_branch) CloseOnFailure(PushPhrase()).Forget();
}

const Phrase* DialogPanel::TakeNextPhrase() {
  const std::vector<Phrase>& phrases = _branch->Phrases();
  while (_phraseIndex < std::ssize(phrases)) {
    // The index moves on before the conditions are tested, so a phrase that fails them is not
    // tried again in this pass. If phrase 0 fails and phrase 1 passes, phrase 1 is returned and
    // the index is left at 2.
    const Phrase& phrase = phrases[static_cast<size_t>(_phraseIndex++)];
    if (!phrase.IsHaveCondition() || SafeExtensions::IsSafeAllPass(phrase.Conditions(), *Core(), *_dialog)) {
      return &phrase;
    }
  }
  return nullptr;
}

Task<> DialogPanel::PushPhrase() {
  // Uses the running flow's token without restarting it, because a phrase is a step within its
  // dialog.
  const CancellationToken flow = _flow.Token();
  _phraseTimer.reset();
  // Blocks CanAdvance while the speakers change, so input cannot push a second phrase during the
  // wait.
  _state = PanelState::UpdateContent;
  _answerContainer->ClearAnswers();
  _current = TakeNextPhrase();
  if (!_current) co_return TryNextBranch();

  const Phrase& phrase = *_current;
  SetSpeakerName(phrase.Speaker());
  _text->ShowText(phrase.Text());
  if (phrase.IsChangeSpeakers()) co_await _views->ChangeSpeakers(phrase.ChangeSpeakers(), _cancellationToken.Token());
  if (flow.IsCancelled()) co_return;
  if (phrase.IsHaveEmotions()) {
    for (const ChangeEmotion& emotion : phrase.EmotionStates()) {
      _views->ChangeEmotionState(emotion.Character, emotion.Animation);
    }
  }
  _views->SetSpeaker(phrase.Speaker());

  if (!phrase.Text().empty()) WriteHistory();
  // The duration counts for a phrase without text. With a duration of 2 such a phrase moves on by
  // itself after that time, and with 0 it waits for the player like a phrase with text.
  if (phrase.Text().empty() && phrase.PhraseDuration() > 0) _phraseTimer.emplace(phrase.PhraseDuration());
  _state = _phraseTimer ? PanelState::AwaitTimer : PanelState::AwaitInput;
  // Last, because a phrase whose answers are all hidden goes straight on to the next.
  if (phrase.IsHaveAnswers() && _text->IsLastPage()) co_return ShowAnswers();
  _passedBranches.clear();
}

void DialogPanel::SetSpeakerName(const Asset<CharacterSettings>& speaker) {
  if (speaker) _currentSpeaker = speaker;
  if (!_currentSpeaker) return;
  _speaker->Owner().Parent()->SetActive(!_currentSpeaker->HideSpeakerField());
  _text->SetTextColor(_currentSpeaker->TextColor());
  // Emptied, or the history would give a narrator's line to whoever spoke before.
  if (_currentSpeaker->HideSpeakerField()) return _speaker->SetText("");

  // The order matters: in a replay or for a name that is always known, the character's state is
  // not asked for.
  const bool isKnown = IsMemory() || _currentSpeaker->IsNameAlwaysKnow() ||
                       Core()->GetPart<CharactersCore>()->GetCharacterState(_currentSpeaker)->IsKnowName();
  _speaker->SetText(isKnown ? _currentSpeaker->GetName(*Core()) : std::string(kUnknownName));
  _speaker->SetColor(_currentSpeaker->NameColor());
}

void DialogPanel::WriteHistory() {
  const Ref<GameSave> save = Core()->GetGameSave();
  // Reads the name and color back from the speaker label, so SetSpeakerName has to run for the
  // phrase first.
  if (save) save->GetHistoryManager().Push(_speaker->Text(), _speaker->GetColor(), _text->FullText());
}

void DialogPanel::ShowAnswers() {
  _answerContainer->ShowAnswers(_current->Answers(), _views->ActiveCharacters(),
                                Bind(this, &DialogPanel::OnSelectAnswer));
  // When no answer can be chosen, the phrase counts as done. The passed branches are then kept, so
  // that a ring of such phrases is still caught by SetBranch.
  _answerContainer->IsAwaitAnswer() ? _passedBranches.clear() : NextPhase();
}

void DialogPanel::OnSelectAnswer(const PhraseAnswer& answer) {
  const CancellationToken flow = _flow.Token();
  _answerContainer->ClearAnswers();
  if (answer.IsHasActions()) SafeExtensions::SafeInvoke(answer.SelectActions(), *Core(), _dialog.Get());
  if (answer.IsHasCharacterPoints()) RaiseStyleTag(answer.CharacterPoints());
  if (flow.IsCancelled()) return;
  // An answer that keeps the branch goes on to the phrase after the question; otherwise its key
  // names the next branch, and an empty key ends the dialog.
  answer.IsNotChangeBranch() ? NextPhase() : TryRunBranch(answer.BranchKey());
}

void DialogPanel::RaiseStyleTag(PhraseAnswer::ChangeCharacterPoints points) {
  using enum PhraseAnswer::ChangeCharacterPoints;
  Asset<ScriptableTag> tag;
  if (points == Performer) tag = _performerTag;
  if (points == Achiever) tag = _achieverTag;
  if (points == Leader) tag = _leaderTag;
  const Ref<GameSave> save = Core()->GetGameSave();
  if (tag && save) save->Tags().ChangeTagValue(tag, 1);
}

void DialogPanel::TryRunBranch(const std::string& name) {
  if (name.empty()) return OnDialogEnd();
  const Ref<const IBranch> branch = _dialog->FindBranch(name);
  if (branch && SetBranch(*branch)) return NextPhase();
  // Logged for an unknown name alone, since SetBranch has already logged a loop. Both cases then
  // end the dialog.
  if (!branch) Log::Error("not found branch with name " + name + " in dialog", _dialog.Get());
  _branch = nullptr;
  OnDialogEnd();
}

void DialogPanel::TryNextBranch() {
  if (!_branch->NextBranch().empty()) return TryRunBranch(_branch->NextBranch());
  if (const Asset<DialogLayer>& layer = _branch->NextLayer()) {
    // Without a direction dialog, OnDialogEnd returns to the menu. Clearing it here means that
    // dialogs chosen from this menu lead back to it and do not close the panel.
    if (layer->CanExit() && !layer->PreviewLayer()) Data()->DirectionDialog = nullptr;
    return ShowLayerSelection(layer);
  }
  const std::optional<ConditionalNextDialog>& next = _dialog->NextDialog();
  if (next && next->NextDialog && SafeExtensions::IsSafeAllPass(next->Conditions, *Core(), *_dialog)) {
    return next->NextDialog->PlayScene(*Core()->Origin());
  }
  OnDialogEnd();
}

void DialogPanel::OnDialogEnd() {
  const CancellationToken flow = _flow.Token();
  Authored<IDialogAction> actions = _dialog->EndActions();
  // In a replay just the actions marked for it remain. The test for INotClosePanelDialogAction
  // below uses this filtered list, so an action that was left out cannot keep the panel open.
  std::erase_if(actions, [this](const auto& action) { return !action || (IsMemory() && !Is<IAvailInMemory>(action)); });
  SafeExtensions::SafeInvoke(actions, *Core(), *_dialog);
  if (flow.IsCancelled()) return;

  if (std::ranges::any_of(actions, Is<INotClosePanelDialogAction>)) {
    AwaitTakeOver();
  } else if (!Data()->DirectionDialog && _currentLayer) {
    ClearDialogState();
    ShowLayerSelection(_currentLayer);
  } else {
    ClosePanel().Forget();
  }
}

void DialogPanel::OnSelectDialog(Asset<DialogSettings> dialog) {
  CloseOnFailure(RunDialog(std::move(dialog))).Forget();
}

void DialogPanel::ShowLayerSelection(Asset<DialogLayer> layer) {
  _answerContainer->ClearAnswers();
  if (layer.IsEmpty() || !Log::Guarded(this, [&] { ShowLayer(layer); })) ClosePanel().Forget();
}

void DialogPanel::ShowLayer(const Asset<DialogLayer>& layer) {
  _currentLayer = layer;
  _passedBranches.clear();
  SetSpeakerName(layer->Speaker());
  _text->ShowText(layer->FirstPhraseText());
  _views->ReturnToDefault(false);
  _answerContainer->ShowAnswers(*Core(), *layer, Cash(), _views->ActiveCharacters(),
                                Bind(this, &DialogPanel::OnSelectDialog), Bind(this, &DialogPanel::ShowLayerSelection));
  _views->SetSpeaker(layer->Speaker());
  if (!_answerContainer->IsAwaitAnswer()) AwaitTakeOver();
}

void DialogPanel::AwaitTakeOver() {
  // With no current phrase CanAdvance is false, so input cannot advance the dialog; a submit or
  // click closes the panel once the timer is done.
  _current = nullptr;
  _passedBranches.clear();
  _takeOverTimer.emplace(kTakeOverSeconds);
}

DialogCash& DialogPanel::Cash() {
  if (_dialogCash) return *_dialogCash;
  if (const Asset<CharacterSettings> character = Data()->DialogCharacter) {
    CharacterState& state = *Core()->GetPart<CharactersCore>()->GetCharacterState(character);
    // The pointer leads to the cash inside the character's state but shares ownership of the state
    // itself, which keeps the cash valid while the panel holds it.
    _dialogCash = {Hold(state), &state.GetDialogCash()};
  } else {
    _dialogCash = std::make_shared<DialogCash>();
  }
  return *_dialogCash;
}

void DialogPanel::ClearDialogState() {
  // _currentLayer is left alone on purpose of the callers: OnDialogEnd clears the dialog and then
  // shows that layer again.
  _dialog = nullptr;
  _branch = nullptr;
  _current = nullptr;
  _phraseIndex = -1;
  _state = PanelState::UpdateContent;
  _phraseTimer.reset();
  _takeOverTimer.reset();
  _answerContainer->ClearAnswers();
}

Task<> DialogPanel::ClosePanel() {
  // Stops the running steps before the hide begins. A dialog started during the hide restarts the
  // flow in turn, and the check after the wait then keeps the panel open for it.
  const CancellationToken flow = _flow.Restart();
  ClearDialogState();
  _isClosing = true;
  co_await _views->HideAll(_cancellationToken.Token());
  if (!flow.IsCancelled()) Close();
}

}  // namespace lk
