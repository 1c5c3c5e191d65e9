/*
 * Opens and closes the dialog panel and turns input into progress. OnActivated resets the flags,
 * takes over the world and launches either a restore or a normal start; OnDeactivated cancels what
 * still runs, clears the state and gives the world back. Tick deals in order with hidden text, a
 * timed phrase, the take-over wait and the submit or skip input, while pointer clicks arrive
 * through OnNextClick. Both ways of advancing end in OnNextInput, which moves the text on, shows
 * the answers or asks for the next phrase.
 */
#include "Scripts/UI/Dialogs/DialogPanel.h"

#include "Engine/Core/Clock.h"
#include "Engine/Platform/Clipboard.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Scripts/Cores/Cameras/CameraController.h"
#include "Scripts/Cores/Game/GameCore.h"
#include "Scripts/Cores/Input/InputCoreShortcuts.h"
#include "Scripts/Cores/Location/LocationManager.h"
#include "Scripts/Cores/Main/MainCore.h"
#include "Scripts/Cores/Settings/GameSettings.h"
#include "Scripts/Cores/Settings/GlobalCacheCore.h"
#include "Scripts/Dialogs/Phrase.h"
#include "Scripts/Framework/Tags/ScriptableTag.h"
#include "Scripts/Framework/UI/DecorationButton.h"
#include "Scripts/Framework/UI/PointerHandler.h"
#include "Scripts/Framework/UI/UIRoot.h"
#include "Scripts/Framework/UI/UIRootShortcuts.h"
#include "Scripts/Location/Npc.h"
#include "Scripts/UI/Dialogs/AnswerContainer.h"
#include "Scripts/UI/Dialogs/DialogTextField.h"
#include "Scripts/UI/Dialogs/DialogViewsController.h"
#include "Scripts/UI/Dialogs/DialogsControlPanel.h"

namespace lk {

bool DialogPanel::IsMemory() const { return !Core()->IsEnabled(); }

void DialogPanel::Enable() {
  _nextHandler->OnClickEvent.Add(this, &DialogPanel::OnNextClick);
  _controlPanel->HideTextButton()->AddListener(this, &DialogPanel::OnHideText);
}

void DialogPanel::Disable() {
  _nextHandler->OnClickEvent.Remove(this, &DialogPanel::OnNextClick);
  _controlPanel->HideTextButton()->RemoveListener(this, &DialogPanel::OnHideText);
  _flow.Cancel();
  ClearDialogState();
}

void DialogPanel::OnActivated() {
  _skipTextMark->SetActive(false);
  _state = PanelState::UpdateContent;
  _startTime = Clock::Now();
  _isClosing = false;
  _fadeCanvas->SetComponentEnabled(true);
  _contentCanvas->SetComponentEnabled(true);
  SetNpcsVisible(false);
  // The panel can be activated again while it is open. The flag keeps the steps inside to one run
  // per opening, so the language listener is not added twice.
  if (!std::exchange(_isOpen, true)) {
    _text->SubscribeLogic();
    Origin()->Origin()->Settings()->OnLocChangedEvent.Add(this, &DialogPanel::OnLanguageChanged);
    SetWorldActive(false);
  }
  // The task runs on without being awaited here, so CloseOnFailure is what turns an exception in
  // it into a closed panel.
  CloseOnFailure(Data()->SaveState ? Restore() : Start()).Forget();
}

void DialogPanel::OnDeactivated() {
  // Cancelled before the state is cleared, so that a step still waiting finds its token cancelled
  // when it resumes and leaves the emptied fields alone.
  _flow.Cancel();
  _cancellationToken.Cancel();
  _fadeCanvas->SetComponentEnabled(false);
  ClearDialogState();
  _currentLayer = nullptr;
  _currentSpeaker = nullptr;
  _dialogCash.reset();
  _passedBranches.clear();
  _speaker->SetText("");
  _speaker->Owner().Parent()->SetActive(false);
  _text->ShowText("");
  _views->HideAllImmediately();
  if (!std::exchange(_isOpen, false)) return;
  SetWorldActive(true);
  SetNpcsVisible(true);
  _text->UnsubscribeLogic();
  Origin()->Origin()->Settings()->OnLocChangedEvent.Remove(this, &DialogPanel::OnLanguageChanged);
}

void DialogPanel::SetWorldActive(bool isActive) {
  GameCoreShortcuts::Camera(Core())->SetRaycasterActive(isActive);
  UIRootShortcuts::SetHUDVisible(Origin(), isActive);
}

void DialogPanel::SetNpcsVisible(bool isVisible) {
  const Ref<LocationRoot> location = Core()->GetPart<LocationManager>()->ActiveLocation();
  if (!location) return;
  for (const Ref<Npc> npc : location->GetParts<Npc>()) npc->SetVisible(isVisible);
}

void DialogPanel::Tick(float delta) {
  const bool isAdvancePressed = InputCoreShortcuts::IsPressedThisFrame(_submitAction, Origin());
  // While the text is hidden, a submit press just brings it back. The return keeps that press from
  // also advancing the dialog, and the timers stand still meanwhile.
  if (!_contentCanvas->IsComponentEnabled()) {
    _contentCanvas->SetComponentEnabled(isAdvancePressed);
    return;
  }
  // A timed phrase runs its full time: the return comes before the submit and skip actions are
  // looked at.
  if (_phraseTimer) {
    _phraseTimer->Update(delta);
    if (_phraseTimer->IsDone()) NextPhase();
    return;
  }
  if (_takeOverTimer) {
    _takeOverTimer->Update(delta);
    if (_takeOverTimer->IsDone() && isAdvancePressed) ClosePanel().Forget();
  } else if (CanAdvance() && IsSubmit(delta)) {
    InputCoreShortcuts::Use(_submitAction, Origin());
    OnNextInput();
  } else if (!InputCoreShortcuts::IsInProgress(_skipAction, Origin())) {
    _pressedDelta = 0;
    _skipTextMark->SetActive(false);
  }
  if (InputCoreShortcuts::IsPressedThisFrame(_infoKey, Origin())) CopyAssetName();
}

bool DialogPanel::CanAdvance() const {
  // The last test drops input that comes too soon after activation. With a delay of 0.2, a press
  // at 0.1 is ignored and one at 0.3 counts.
  return !_answerContainer->IsAwaitAnswer() && _current && !_dialog.IsEmpty() && _state == PanelState::AwaitInput &&
         Clock::Now() - _startTime > _missClickDelay;
}

bool DialogPanel::IsSubmit(float delta) {
  if (InputCoreShortcuts::IsPressedThisFrame(_submitAction, Origin())) {
    _controlPanel->SetSkipTextOn(false);
    return true;
  }
  const bool isSeen = Origin()->Origin()->Cache()->IsDialogWasShow(_dialog.Guid());
  if (isSeen && _controlPanel->IsSkipTextOn()) return true;
  // Holding the skip action adds up frame times, and releasing it starts again from zero. With a
  // threshold of 0.2 and frames of 0.15, the first frame gives 0.15 and is not enough, the second
  // gives 0.3 and submits, and so does each later call while the action is held.
  _pressedDelta = isSeen && InputCoreShortcuts::IsInProgress(_skipAction, Origin()) ? _pressedDelta + delta : 0;
  const bool isSkipping = _pressedDelta > _submitSkipDeltaThreshold;
  _skipTextMark->SetActive(isSkipping);
  return isSkipping;
}

void DialogPanel::OnNextClick(const PointerEvent& /*event*/) {
  // Also while answers wait, or a player without keys could never see them again.
  _contentCanvas->SetComponentEnabled(true);
  if (_takeOverTimer && _takeOverTimer->IsDone()) return ClosePanel().Forget();
  if (!CanAdvance()) return;
  _controlPanel->SetSkipTextOn(false);
  OnNextInput();
}

void DialogPanel::OnNextInput() {
  // Taken before the click reaches the text, so that a click which brings the text to its end does
  // not leave the phrase as well.
  const bool wasRead = _text->IsEnd();
  _text->OnClick();
  if (_current->IsHaveAnswers() && _text->IsLastPage()) {
    ShowAnswers();
  } else if (wasRead) {
    NextPhase();
  }
}

// A null speaker keeps the remembered one, so this writes the same speaker's name again.
void DialogPanel::OnLanguageChanged() { SetSpeakerName(nullptr); }

void DialogPanel::OnHideText() { _contentCanvas->SetComponentEnabled(false); }

void DialogPanel::CopyAssetName() const {
  // Copies a guid: the dialog's if one is set, otherwise the menu's. An empty guid leaves the
  // clipboard untouched.
  const std::string& name = _dialog.IsEmpty() ? _currentLayer.Guid() : _dialog.Guid();
  if (!name.empty()) Clipboard::SetText(name);
}

void DialogPanel::Describe(Fields& fields) {
  PanelBase::Describe(fields);
  fields("_contentCanvas", _contentCanvas);
  fields("_background", _background);
  fields("_controlPanel", _controlPanel);
  fields("_text", _text);
  fields("_speaker", _speaker);
  fields("_nextHandler", _nextHandler);
  fields("_answerContainer", _answerContainer);
  fields("_views", _views);
  fields("_fadeCanvas", _fadeCanvas);
  fields("_missClickDelay", _missClickDelay);
  fields("_submitSkipDeltaThreshold", _submitSkipDeltaThreshold);
  fields("_submitAction", _submitAction);
  fields("_skipAction", _skipAction);
  fields("_infoKey", _infoKey);
  fields("_skipTextMark", _skipTextMark);
  fields("_leaderTag", _leaderTag);
  fields("_performerTag", _performerTag);
  fields("_achieverTag", _achieverTag);
}

}  // namespace lk
