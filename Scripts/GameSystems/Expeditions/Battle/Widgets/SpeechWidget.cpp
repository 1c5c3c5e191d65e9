/*
 * Shows one localized phrase at a time by fading a bubble and its text in, holding them, fading
 * them out and switching the object off. The returned task follows that sequence.
 */
#include "Scripts/GameSystems/Expeditions/Battle/Widgets/SpeechWidget.h"

#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Serialization/Fields.h"
#include "Engine/Text/WorldLabel.h"
#include "Engine/Tweens/Tweens.h"
#include "Scripts/Cores/Localization/LocShortcuts.h"
#include "Scripts/GameSystems/Expeditions/Battle/View/CreatureView.h"

namespace lk {

Task<> SpeechWidget::PlayPhrase(std::string_view key, CancellationToken token) {
  const std::string text = LocShortcuts::GetLoc(Origin(), key);
  // Without a text the task is already finished, and a phrase still on show is left alone.
  if (text.empty()) return {};
  // The old sequence must end first, or its closing callback could switch the object off during
  // the new phrase.
  Complete();
  _textField->SetText(text);
  Owner().SetActive(true);

  _showSq = Tweens::NewSequence();
  // Join runs both fades together. With the default times a phrase takes 0.3 + 2 + 0.3 = 2.6
  // seconds.
  _showSq.Append(Tweens::Fade(_bubble, 1, _showDuration)).Join(Tweens::Fade(_textField, 1, _showDuration));
  _showSq.AppendDelay(_hideDelay);
  _showSq.Append(Tweens::Fade(_bubble, 0, _showDuration)).Join(Tweens::Fade(_textField, 0, _showDuration));
  _showSq.AppendCallback(Bind(this, [this] { Owner().SetActive(false); }));
  // Cancelling finishes the sequence rather than leaving the bubble half faded.
  return _showSq.Await(token, OnCancel::Complete);
}

void SpeechWidget::Describe(Fields& fields) {
  fields("_bubble", _bubble);
  fields("_showDuration", _showDuration);
  fields("_hideDelay", _hideDelay);
  fields("_textField", _textField);
}

}  // namespace lk
