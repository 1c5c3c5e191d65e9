/*
 * Offers cards, lets the player change the pick freely, and reports the final one through the
 * data's callback. OnSelect marks the pick and unlocks the button, and ApplyReward closes the
 * panel and delivers the card.
 */
#include "Scripts/UI/Expeditions/Rewards/RewardCardPanel.h"

#include "Engine/Serialization/Codecs.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/UIRect.h"
#include "Scripts/Cores/Localization/LocShortcuts.h"
#include "Scripts/Framework/UI/DecorationButton.h"
#include "Scripts/Framework/UI/PanelBase.h"
#include "Scripts/Framework/UI/UIRoot.h"

namespace lk {

void RewardCardPanel::OnActivated() {
  const std::string& header = Data()->Type == RewardType::BattleWin ? _battleWinKey : _journeyEndKey;
  _headerText->SetText(LocShortcuts::GetLoc(Origin(), header));
  _onSelect->AddListener(this, &RewardCardPanel::ApplyReward);
  // With cards on offer the button waits for a pick. With none it works at once, and the callback
  // then gets an empty CardInfo.
  _onSelect->SetInteractable(Data()->Variants.empty());
  _selectionModule.Clear();
  _selectionModule.AddItems(Data()->Variants, Bind(this, &RewardCardPanel::OnSelect));
}

void RewardCardPanel::OnDeactivated() {
  _selectionModule.Clear();
  _onSelect->RemoveListeners(this);
}

void RewardCardPanel::OnSelect(Ref<CardUIItem> picked) {
  _selectionModule.SelectOnly(picked);
  // Resets every card first, so that only the latest pick stays at the selected scale.
  for (const Ref<CardUIItem> view : _selectionModule.Items()) view->ResetScale();
  picked->Owner().SetLocalScale(_selectedScale);
  _onSelect->SetInteractable(true);
}

void RewardCardPanel::ApplyReward() {
  if (!IsActive()) return;
  // The data and a copy of the card are taken before Close, because deactivation clears the
  // selection module. The callback uses only these locals.
  const auto data = Data();
  const Ref<CardUIItem> picked = _selectionModule.Selected();
  const CardInfo card = picked ? picked->Item() : CardInfo();
  Close();
  data->CompleteCallback(card);
}

void RewardCardPanel::Describe(Fields& fields) {
  PanelBase::Describe(fields);
  fields("_headerText", _headerText);
  fields("_battleWinKey", _battleWinKey);
  fields("_journeyEndKey", _journeyEndKey);
  fields("_selectionModule", _selectionModule);
  fields("_onSelect", _onSelect);
  fields("_selectedScale", _selectedScale);
}

}  // namespace lk
