#pragma once

#include <vector>

#include "Engine/Assets/Asset.h"
#include "Engine/Core/Ref.h"
#include "Scripts/GameSystems/Expeditions/Equipment/PlayerEquipment.h"
#include "Scripts/UI/Expeditions/Prepare/APreparePanelPart.h"

namespace lk {

class EquipmentSlotItem;
class EquipmentState;

/// The hero's slots. At most one piece of each kind is worn.
class EquipmentPart final : public APreparePanelPart {
 public:
  void Clear() override {}
  void UpdateData() override;
  void Describe(Fields& fields) override;

 private:
  void OnSlotClick(Ref<EquipmentSlotItem> slot);
  void ChangeSelected(Asset<PlayerEquipment> piece);
  std::vector<Ref<EquipmentState>> StatesOf(EquipmentSlot slot) const;

  std::vector<Ref<EquipmentSlotItem>> _slots;
};

}  // namespace lk
