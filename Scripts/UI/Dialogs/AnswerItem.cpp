/*
 * Fills a pooled answer row from an AnswerData and empties it again. Fill keeps the click callback
 * and subscribes the label to the localization core, and Clear releases both, so a filled item
 * needs a Clear before the next Fill. The button listener is tied to enabling and disabling
 * instead.
 */
#include "Scripts/UI/Dialogs/AnswerItem.h"

#include "Engine/Core/Format.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Scripts/Cores/Localization/LocCore.h"
#include "Scripts/Cores/Tooltips/TooltipRects.h"
#include "Scripts/Framework/UI/DecorationButton.h"

namespace lk {

Ref<AnswerItem> AnswerItem::Get(LocCore& locCore, AnswerData data) {
  const Ref<AnswerItem> item = MonoPoolExtention::Get(*this);
  item->Fill(locCore, std::move(data));
  return item;
}

void AnswerItem::Fill(LocCore& locCore, AnswerData data) {
  _onClick = std::move(data.OnClick);
  _tooltip->SetTooltipText(locCore.Origin(), std::move(data.Tooltip));
  _newDecoration->Owner().SetActive(data.IsNew);
  // The three marks test one MarkType against different values, so at most one shows, and a reused
  // row loses the mark of its last answer.
  _importantMark->Owner().SetActive(data.MarkType == AnswerMarkType::Quest);
  _romanticMark->Owner().SetActive(data.MarkType == AnswerMarkType::Romantic);
  _innerConflictMark->Owner().SetActive(data.MarkType == AnswerMarkType::InnerConflict);
  _locCore = locCore;
  _locCore->Subscribe(_text, data.Text);
  _button->SetInteractable(data.IsInteractable);
}

void AnswerItem::SetInputIndex(int number) { _inputIndex->SetText(Format("{0}.", number)); }

void AnswerItem::Clear() {
  // Needs the core that Fill stored, so it runs before the reference is dropped; an item that was
  // never filled skips it.
  if (_locCore) _locCore->Unsubscribe(_text);
  _locCore = nullptr;
  _tooltip->Clear();
  _button->SetInteractable(true);
  _button->Deselect();
  _onClick = nullptr;
}

void AnswerItem::OnEnabled() { _button->AddListener(this, &AnswerItem::Click); }

void AnswerItem::OnDisabled() { _button->RemoveListener(this, &AnswerItem::Click); }

void AnswerItem::Describe(Fields& fields) {
  fields("_button", _button);
  fields("_text", _text);
  fields("_inputIndex", _inputIndex);
  fields("_newDecoration", _newDecoration);
  fields("_importantMark", _importantMark);
  fields("_romanticMark", _romanticMark);
  fields("_innerConflictMark", _innerConflictMark);
  fields("_tooltip", _tooltip);
}

}  // namespace lk
