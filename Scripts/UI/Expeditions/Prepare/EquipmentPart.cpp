/*
 * Links the equipment slots to the choice of a piece. UpdateData draws the slots from the
 * equipment states, a click opens the selection panel, and ChangeSelected sets the IsActive flags
 * and asks the screen to refresh. What is worn is kept only in those states.
 */
#include "Scripts/UI/Expeditions/Prepare/EquipmentPart.h"

#include <algorithm>

#include "Engine/Core/Callback.h"
#include "Engine/Serialization/Codecs.h"
#include "Scripts/Cores/Localization/LocShortcuts.h"
#include "Scripts/Framework/UI/UIRoot.h"
#include "Scripts/GameSystems/Expeditions/Equipment/EquipmentState.h"
#include "Scripts/GameSystems/Expeditions/ExpeditionsCore.h"
#include "Scripts/GameSystems/Expeditions/ExpeditionsCoreShortcuts.h"
#include "Scripts/UI/Expeditions/Prepare/EquipItemSelectPanel.h"
#include "Scripts/UI/Expeditions/Prepare/EquipItemUI.h"
#include "Scripts/UI/Expeditions/Prepare/EquipmentSlotItem.h"

namespace lk {

void EquipmentPart::UpdateData() {
  for (const Ref<EquipmentSlotItem>& slot : _slots) {
    const auto states = StatesOf(slot->Slot());
    const auto worn = std::ranges::find(states, true, &EquipmentState::IsActive);
    // The slot gets nullptr when nothing is worn, and apart from that learns whether it has any
    // pieces, bought or not.
    slot->Equip(*LocShortcuts::LocCoreOf(Origin()), worn == states.end() ? nullptr : (*worn)->GetAsset(),
                !states.empty(), Bind(this, &EquipmentPart::OnSlotClick));
  }
}

void EquipmentPart::OnSlotClick(Ref<EquipmentSlotItem> slot) {
  std::vector<EquipItemInfo> items;
  for (const Ref<EquipmentState>& state : StatesOf(slot->Slot())) {
    if (state->IsWasBuy) items.push_back({LocShortcuts::LocCoreOf(Origin()), state});
  }
  Origin()->Open<EquipItemSelectPanel>({.Items = items, .SelectCallback = Bind(this, &EquipmentPart::ChangeSelected)});
}

void EquipmentPart::ChangeSelected(Asset<PlayerEquipment> piece) {
  if (!piece) return;
  // One pass takes off the old piece and puts on the new: with A worn and B chosen, A becomes
  // false and B true.
  for (const Ref<EquipmentState>& state : StatesOf(piece->Slot())) state->IsActive = state->GetAsset() == piece;
  // Comes after the loop, because the refresh reads the flags.
  _updatePanelCallback();
}

std::vector<Ref<EquipmentState>> EquipmentPart::StatesOf(EquipmentSlot slot) const {
  std::vector<Ref<EquipmentState>> states;
  for (const auto& state : ExpeditionsCoreShortcuts::ExpeditionsCore(Origin())->Equipments()) {
    if (state->GetAsset()->Slot() == slot) states.emplace_back(state);
  }
  return states;
}

void EquipmentPart::Describe(Fields& fields) { fields("_slots", _slots); }

}  // namespace lk
