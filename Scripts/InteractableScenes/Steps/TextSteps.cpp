/*
 * Shows the lines of a scene, either in the text box or in speech bubbles. Both steps go through
 * their phrases in order and learn of clicks through `_nextPhrase`, which `OnClick` sets and
 * `Play` clears before each phrase. The text box step polls the flag every frame and passes early
 * clicks to the field, while the bubble step decides in `OnClick` whether a click ends a fade or
 * moves on.
 */
#include "Scripts/InteractableScenes/Steps/TextSteps.h"

#include <utility>

#include "Engine/Tasks/Waits.h"
#include "Engine/Tweens/Tweens.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/UIRect.h"
#include "Scripts/Cores/Game/GameCore.h"
#include "Scripts/Cores/Localization/LocCore.h"
#include "Scripts/GameSystems/CharsCore/CharacterSettings.h"
#include "Scripts/GameSystems/CharsCore/CharacterState.h"
#include "Scripts/GameSystems/CharsCore/CharactersCore.h"
#include "Scripts/InteractableScenes/View/FullscreenDialog.h"
#include "Scripts/UI/Dialogs/DialogTextField.h"

namespace lk {

void InteractableScenePhrase::Describe(Fields& fields) {
  fields("_character", Character);
  fields("_text", Text);
}

Task<> TextTransitionItem::Play(InteractableScenePlayData data, CancellationToken token) {
  // Stays false while phrases are empty, so a step without any text never fades the box in or out.
  bool isBoxShown = false;
  for (const auto& [character, text] : _transitionPhrases) {
    if (text.empty()) continue;
    _nextPhrase = false;
    if (character) SetSpeaker(data, character);
    data.TextField->ShowText(text);
    // `exchange` gives the old value, so only the first phrase shown fades the box in, with its
    // text already set.
    if (!std::exchange(isBoxShown, true)) co_await Tweens::Fade(data.DialogPartCanvas, 1, kFadeDuration).Await(token);
    co_await WaitUntilRead(data.TextField, token);
  }
  if (isBoxShown) co_await Tweens::Fade(data.DialogPartCanvas, 0, kFadeDuration).Await(token);
}

void TextTransitionItem::SetSpeaker(const InteractableScenePlayData& data, const Asset<CharacterSettings>& character) {
  // Asking for the state meets the character, as a line in a dialog does.
  const bool isKnown = data.IsMemory || character->IsNameAlwaysKnow() ||
                       data.Core->GetPart<CharactersCore>()->GetCharacterState(character)->IsKnowName();
  data.SpeakerField->Owner().Parent()->SetActive(!character->HideSpeakerField());
  data.SpeakerField->SetText(isKnown ? character->GetName(*data.Core) : std::string(kUnknownName));
  data.SpeakerField->SetColor(character->NameColor());
  data.TextField->SetTextColor(character->TextColor());
}

// Each click is used once: before the text has ended it goes to the field, and after that it ends
// the wait. A line clicked halfway thus needs a second click.
Task<> TextTransitionItem::WaitUntilRead(Ref<DialogTextField> textField, CancellationToken token) {
  while (true) {
    co_await NextFrame(token);
    if (!std::exchange(_nextPhrase, false)) continue;
    if (textField->IsEnd()) co_return;
    textField->OnClick();
  }
}

void TextTransitionItem::Describe(Fields& fields) {
  ATransitionItem::Describe(fields);
  fields("_transitionPhrases", _transitionPhrases);
}

void BubbleScenePhrase::Describe(Fields& fields) {
  fields("_bubbleId", BubbleId);
  fields.Check("_bubbleId", PlayFrameAnimation::CheckBubble(BubbleId));
  fields("_text", Text);
}

Task<> BubbleTextTransition::Play(InteractableScenePlayData data, CancellationToken token) {
  _view = data.View;
  for (const auto& [bubbleId, key] : _phrases) {
    // Cleared before the bubble appears, so clicks left from the last phrase do not skip this one.
    // An unknown id shows nothing but still waits for a click.
    _nextPhrase = false;
    co_await data.View->PlayBubbleText(bubbleId, DialogTextField::ReplaceSpecial(data.Loc->GetLoc(key), *data.Core),
                                       token);
    co_await WaitUntil([this] { return _nextPhrase; }, token);
  }
  co_await data.View->HideBubbles(token);
}

void BubbleTextTransition::OnClick() {
  // While the active bubble is not fully opaque, a click completes its fade and the phrase stays;
  // the next click moves on.
  if (_view && !_view->IsBubbleDone()) return _view->BubbleAsDone();
  _nextPhrase = true;
}

void BubbleTextTransition::Describe(Fields& fields) {
  ATransitionItem::Describe(fields);
  fields("_phrases", _phrases);
}

}  // namespace lk
