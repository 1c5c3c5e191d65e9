/*
 * Drives a full-screen canvas group and the intro texts typed over it, as coroutines whose waits
 * share the tokens of one cancellation source. Open and Close move a counter, and a fade starts
 * when it leaves zero or comes back to it. ShowIntro drains a queue of localization keys, taking
 * each text through typing, confirmation and a fade. TakeOver cancels the waits and sets the
 * curtain fully down without a fade.
 */
#include "Scripts/UI/Fader/FadePanel.h"

#include "Engine/Tasks/Waits.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/UIRect.h"
#include "Scripts/Cores/Input/InputCoreShortcuts.h"
#include "Scripts/Cores/Localization/LocShortcuts.h"
#include "Scripts/Cores/Main/MainCore.h"
#include "Scripts/Framework/UI/PointerHandler.h"

namespace lk {

void FadePanel::OnAwake() {
  _image->SetAlpha(0);
  _image->SetBlocksRaycasts(false);
  // The click only raises a flag, which WaitForConfirmation clears and then polls.
  _handler->OnClickEvent.Add(this, [this](const PointerEvent&) { _wasClicked = true; });
  ClearIntro();
}

// Fades from border.x to border.y over _duration seconds. A duration of zero skips the loop and
// sets the end value at once.
template <class T>
Task<> FadePanel::ChangeVisible(Ref<T> target, Vec2 border) {
  const CancellationToken token = _waits.Token();
  target->SetAlpha(border.x);
  for (float elapsed = 0; elapsed < _duration;) {
    co_await NextFrame(token);
    elapsed += Clock::Delta();
    target->SetAlpha(Lerp(border.x, border.y, elapsed / _duration));
  }
  // The last frame seldom lands on the end: 0.32 s of 0.3 s is a ratio of 1.07, so the exact value
  // is set here.
  target->SetAlpha(border.y);
}

Task<> FadePanel::Open() {
  _spinner->SetActive(true);
  // The spinner is switched on before this test, so a later opener also brings it back after
  // ShowIntro has hidden it.
  if (++_openCounter > 1) co_return;
  // Input is blocked before the fade, not after it, so clicks cannot pass a half-transparent
  // curtain.
  _image->SetBlocksRaycasts(true);
  // A keyboard selection would still submit behind the curtain.
  Selectable::SetCurrent(nullptr);
  co_await ChangeVisible(_image, {0, 1});
}

Task<> FadePanel::Close() {
  // The count stops at zero. At -1, the next Open would lower the curtain while IsOpened still
  // said false.
  _openCounter = std::max(_openCounter - 1, 0);
  if (IsOpened()) co_return;
  co_await ChangeVisible(_image, {1, 0});
  // Somebody may have lowered the curtain again meanwhile.
  _image->SetBlocksRaycasts(IsOpened());
  if (!IsOpened()) _spinner->SetActive(false);
}

void FadePanel::TakeOver() {
  // Cancelled before the state is set by hand, so that a running fade does not go on writing its
  // own alpha.
  _waits.Cancel();
  _openCounter = 1;
  _image->SetAlpha(1);
  _image->SetBlocksRaycasts(true);
  _intros.clear();
  ClearIntro();
}

Task<> FadePanel::ShowIntro(std::vector<std::string> keys) {
  _spinner->SetActive(false);
  _intros.insert(_intros.end(), keys.begin(), keys.end());
  _introText->SetComponentEnabled(true);
  while (!_intros.empty()) {
    const std::string text = LocShortcuts::GetLoc(Origin(), _intros.front());
    _intros.pop_front();
    // The previous text was faded to zero on this same label.
    _introText->SetAlpha(1);
    co_await ShowText(text);
    co_await WaitForConfirmation();
    co_await ChangeVisible(_introText, {1, 0});
  }
  ClearIntro();
}

Task<> FadePanel::ShowText(std::string text) {
  const CancellationToken token = _waits.Token();
  _introText->SetText(text);
  const auto laidOut = _introText->Layout().Characters();
  // The boxes are copied because the loop uses them across its waits.
  const std::vector<CharacterBox> characters(laidOut.begin(), laidOut.end());

  _caretText->SetComponentEnabled(true);
  // A flag or a letter with its marks appears at one stroke.
  for (int i = 0; i < std::ssize(characters); i = _introText->Layout().NextCluster(i)) {
    // The whole text is laid out from the start, its tags included, so that no word moves while it is typed.
    _introText->SetShownCharacters(i);
    // Character i is the first one still hidden, so the caret stands where the next one will
    // appear.
    const Rect box = characters[i].Box;
    _caretText->Owner().SetPosition(_introText->Owner().ToWorld({box.Center().x, box.max.y}));
    co_await Delay(_delayBetweenSymbol, token);
  }
  // The loop ends with its last cluster still hidden; lifting the limit reveals it.
  _introText->SetShownCharacters(TextLayout::kAllCharacters);
  _caretText->SetComponentEnabled(false);
}

Task<> FadePanel::WaitForConfirmation() {
  // A click made while the text was being typed does not count as confirmation.
  _wasClicked = false;
  co_await WaitUntil([this] { return _wasClicked || InputCoreShortcuts::IsPressedThisFrame(_submitButton, Origin()); },
                     _waits.Token());
}

void FadePanel::ClearIntro() {
  _introText->SetText({});
  _introText->SetShownCharacters(TextLayout::kAllCharacters);
  _introText->SetComponentEnabled(false);
  _caretText->SetComponentEnabled(false);
}

void FadePanel::Describe(Fields& fields) {
  fields("_duration", _duration);
  fields("_image", _image);
  fields("_spinner", _spinner);
  fields("_introText", _introText);
  fields("_delayBetweenSymbol", _delayBetweenSymbol);
  fields("_handler", _handler);
  fields("_submitButton", _submitButton);
  fields("_caretText", _caretText);
}

}  // namespace lk
