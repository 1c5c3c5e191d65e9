/*
 * Lets the player toggle cards until their number fits the request, then hands the chosen ones to
 * a callback. The selection lives in the views themselves, so the counter, the buttons and the
 * result are worked out from them again after each click. Both exits close the panel before they
 * call back.
 */
#include "Scripts/UI/Expeditions/Cards/CardSelectionPanel.h"

#include <algorithm>

#include "Engine/Core/Format.h"
#include "Engine/Serialization/Codecs.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/UIRect.h"
#include "Scripts/Cores/Localization/LocShortcuts.h"
#include "Scripts/Framework/UI/DecorationButton.h"
#include "Scripts/Framework/UI/PanelBase.h"
#include "Scripts/Framework/UI/UIRoot.h"

namespace lk {

void CardSelectionPanel::OnActivated() {
  const auto data = Data();
  ShowCards(_cards, data->Cards, Bind(this, &CardSelectionPanel::OnSelect));
  _cards.View().Sort();
  UpdateSelectionCounter();
  _apply->AddListener(this, &CardSelectionPanel::OnApply);
  _cancel->AddListener(this, &CardSelectionPanel::OnCancel);
  const int offered = _cards.View().Count();
  // Cancel also appears when the request cannot be met in full, as with 2 cards offered for a
  // Count of 3. The last test catches a Count that rules itself out, such as 0 under MaxCount.
  _cancel->Owner().SetActive(data->CanCancellation || offered == 0 || offered < data->Count || !IsEnough(data->Count));
  // A reason without an entry in the list gives an empty header.
  const auto header = std::ranges::find(_headerLocs, data->SelectionReason, &HeaderLocPair::_reason);
  _headerText->SetText(header == _headerLocs.end() ? "" : LocShortcuts::GetLoc(Origin(), header->_key));
}

void CardSelectionPanel::OnDeactivated() {
  _cards.Clear();
  _apply->RemoveListeners(this);
  _cancel->RemoveListeners(this);
}

void CardSelectionPanel::OnSelect(Ref<CardUIItem> view) {
  view->SetSelected(!view->IsSelected());
  UpdateSelectionCounter();
}

void CardSelectionPanel::OnApply() {
  if (!IsActive()) return;
  const auto data = Data();
  // The cards are collected before Close, because OnDeactivated clears the views that hold the
  // selection.
  const CardAdapters cards = SelectedCards();
  Close();
  data->SelectCallback(cards);
}

void CardSelectionPanel::OnCancel() {
  if (!IsActive()) return;
  const auto data = Data();
  Close();
  data->CancelCallback();
}

void CardSelectionPanel::UpdateSelectionCounter() {
  const int selected = static_cast<int>(SelectedCards().size());
  _selectionCounter->SetText(Format("{0}/{1}", selected, Data()->Count));
  _apply->SetInteractable(IsEnough(selected));
  // At the limit the unselected cards are disabled, while the selected ones stay clickable so that
  // the player can change the choice.
  for (const Ref<CardUIItem> view : _cards.Items())
    view->SetInteractable(view->IsSelected() || selected < Data()->Count);
}

CardAdapters CardSelectionPanel::SelectedCards() const {
  CardAdapters cards;
  for (const Ref<CardUIItem> view : _cards.Items()) {
    if (view->IsSelected()) cards.push_back(view->Item().Info);
  }
  return cards;
}

bool CardSelectionPanel::IsEnough(int count) const {
  // With a Count of 3, SelectionCount accepts 3 alone and MaxCount accepts 1 to 3. With a Count of
  // 0, SelectionCount accepts an empty selection.
  const int least = Data()->Logic == CardSelectionLogic::MaxCount ? 1 : std::max(Data()->Count, 0);
  return least <= count && count <= Data()->Count;
}

void CardSelectionPanel::HeaderLocPair::Describe(Fields& fields) {
  fields("_reason", _reason);
  fields("_key", _key);
}

void CardSelectionPanel::Describe(Fields& fields) {
  PanelBase::Describe(fields);
  fields("_headerText", _headerText);
  fields("_headerLocs", _headerLocs);
  fields("_cards", _cards);
  fields("_cancel", _cancel);
  fields("_apply", _apply);
  fields("_selectionCounter", _selectionCounter);
}

}  // namespace lk
