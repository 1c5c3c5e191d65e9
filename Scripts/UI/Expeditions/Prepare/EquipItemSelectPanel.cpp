/*
 * Lets the player look through a list of pieces and confirm one. OnActivated fills the list and
 * preselects the worn piece, OnSelect marks an entry and shows its details, and OnApply passes the
 * piece to the opener. The apply button stays locked until OnSelect has run, so OnApply can count
 * on a selection.
 */
#include "Scripts/UI/Expeditions/Prepare/EquipItemSelectPanel.h"

#include <algorithm>

#include "Engine/Serialization/Codecs.h"
#include "Engine/UI/ScrollView.h"
#include "Engine/UI/UIRect.h"
#include "Scripts/Framework/UI/DecorationButton.h"
#include "Scripts/Framework/UI/PanelBase.h"
#include "Scripts/Framework/UI/UIRoot.h"
#include "Scripts/GameSystems/Expeditions/Equipment/PlayerEquipment.h"

namespace lk {

void EquipItemSelectPanel::OnActivated() {
  const std::vector<EquipItemInfo>& items = Data()->Items;
  _applyButton->AddListener(this, &EquipItemSelectPanel::OnApply);
  _applyButton->SetInteractable(false);
  _selectModule.Clear();
  _selectModule.AddItems(items, Bind(this, &EquipItemSelectPanel::OnSelect));

  const auto worn = std::ranges::find_if(items, &EquipItemInfo::IsSelected);
  if (worn == items.end()) return;
  const int index = static_cast<int>(worn - items.begin());
  OnSelect(_selectModule.View()[index]);
  // Laid out before scrolling, so that the position applies to the new entries.
  _selectModule.Parent()->RebuildLayout();
  // The fourth of five pieces has index 3 and scrolls to 0.6; the first gives 0.
  _equipments->SetHorizontalPosition(static_cast<float>(index) / static_cast<float>(items.size()));
}

void EquipItemSelectPanel::OnDeactivated() {
  _applyButton->RemoveListeners(this);
  _selectModule.Clear();
  _details.Clear();
}

void EquipItemSelectPanel::OnSelect(Ref<EquipItemUI> entry) {
  _selectModule.SelectOnly(entry);
  _details.Show(entry->Item());
  _applyButton->SetInteractable(true);
}

void EquipItemSelectPanel::OnApply() {
  // Data and piece are fetched before Close, since OnDeactivated clears the list they are read
  // from.
  const auto data = Data();
  const Asset<PlayerEquipment> piece = _selectModule.Selected()->Item().Item();
  Close();
  data->SelectCallback(piece);
}

void EquipItemSelectPanel::Describe(Fields& fields) {
  PanelBase::Describe(fields);
  fields("_equipments", _equipments);
  fields("_applyButton", _applyButton);
  fields("_selectModule", _selectModule);
  _details.Describe(fields);
}

}  // namespace lk
