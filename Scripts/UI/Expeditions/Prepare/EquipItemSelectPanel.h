/*
 * Declares the panel for picking one piece of equipment, and the data that brings in the
 * candidates and carries the choice back.
 */
#pragma once

#include <vector>

#include "Engine/Assets/Asset.h"
#include "Engine/Core/Callback.h"
#include "Engine/Core/Ref.h"
#include "Scripts/Framework/UI/APanelData.h"
#include "Scripts/Framework/UI/PanelWithData.h"
#include "Scripts/UI/Expeditions/Prepare/EquipItemUI.h"
#include "Scripts/UI/Expeditions/Prepare/EquipmentDetails.h"

namespace lk {

class DecorationButton;
class PlayerEquipment;
class ScrollView;

struct EquipItemSelectData : APanelData {
  std::vector<EquipItemInfo> Items;
  // Runs after Close, and only when the apply button is pressed.
  Callback<void(Asset<PlayerEquipment>)> SelectCallback;
};

/// The choice of what to wear in one slot.
class EquipItemSelectPanel final : public PanelWithData<EquipItemSelectData> {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnActivated() override;
  void OnDeactivated() override;
  void OnSelect(Ref<EquipItemUI> entry);
  void OnApply();

  Ref<ScrollView> _equipments;
  Ref<DecorationButton> _applyButton;
  EquipmentList _selectModule;
  // Describes its fields straight among those of the panel, so the names of the two must not
  // clash.
  EquipmentDetails _details;
};

}  // namespace lk
