#pragma once

#include <memory>
#include <optional>

#include "Engine/Core/Callback.h"
#include "Engine/Core/Ref.h"
#include "Scripts/Framework/UI/APanelData.h"
#include "Scripts/Framework/UI/PanelWithData.h"
#include "Scripts/UI/Expeditions/Inventory/InventoryTabData.h"

namespace lk {

class DecorationButton;
class InventoryTab;
class InventoryUIItem;
class PlayerState;

struct InventoryPanelData : APanelData {
  /// The hero's bag above, and below it what was found.
  static InventoryPanelData ForLoot(const std::shared_ptr<PlayerState>& player, LootList loot,
                                    Callback<void()> onComplete = {});

  std::optional<InventoryTabData> Upper;
  std::optional<InventoryTabData> Lower;
  Callback<void()> OnComplete;
};

/// Two grids between which the player moves items. The player leaves it only by its done button.
class InventoryPanel final : public PanelWithData<InventoryPanelData> {
 public:
  bool IsCloseByEscape() const override { return false; }

  void Describe(Fields& fields) override;

 private:
  void Enable() override;
  void Disable() override;
  void OnActivated() override;
  void OnDeactivated() override { ClearGrids(); }
  void OnComplete();
  void DoubleClick(Ref<InventoryUIItem> item);
  void FillGrid(InventoryTab& grid, std::optional<InventoryTabData> data);
  void ClearGrids();

  Ref<InventoryTab> _upper;
  Ref<InventoryTab> _lower;
  Ref<DecorationButton> _complete;
};

}  // namespace lk
