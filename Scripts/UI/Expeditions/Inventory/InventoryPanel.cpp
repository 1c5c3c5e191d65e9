/*
 * Shows two item grids and moves an item to the other one on a double click. Both grids edit the
 * lists held in the panel's data directly, so no result is copied back at the end. The done button
 * closes the panel and then runs the caller's callback.
 */
#include "Scripts/UI/Expeditions/Inventory/InventoryPanel.h"

#include <utility>

#include "Engine/Serialization/Codecs.h"
#include "Scripts/Framework/UI/DecorationButton.h"
#include "Scripts/Framework/UI/PanelBase.h"
#include "Scripts/Framework/UI/UIRoot.h"
#include "Scripts/GameSystems/Expeditions/Model/PlayerState.h"
#include "Scripts/UI/Expeditions/Inventory/InventoryTab.h"
#include "Scripts/UI/Expeditions/Inventory/InventoryUIItem.h"

namespace lk {
namespace {

constexpr int kLootGridSide = 4;

}  // namespace

InventoryPanelData InventoryPanelData::ForLoot(const std::shared_ptr<PlayerState>& player, LootList loot,
                                               Callback<void()> onComplete) {
  // The list pointer shares ownership of the player but points at its Inventory, so edits reach
  // the player's own bag and keep the player alive. The player must not be null.
  const InventoryTabData bag{.Items = {player, &player->Inventory},
                             .SizeX = player->InventorySize().x,
                             .SizeY = player->InventorySize().y,
                             .IsAutoPosition = false};
  const InventoryTabData found{
      .Items = std::make_shared<LootList>(std::move(loot)), .SizeX = kLootGridSide, .SizeY = kLootGridSide};
  return {.Upper = bag, .Lower = found, .OnComplete = std::move(onComplete)};
}

void InventoryPanel::Enable() { _complete->AddListener(this, &InventoryPanel::OnComplete); }

void InventoryPanel::Disable() { _complete->RemoveListeners(this); }

void InventoryPanel::OnActivated() {
  FillGrid(*_upper, Data()->Upper);
  FillGrid(*_lower, Data()->Lower);
  ShowTutorialOnce();
}

void InventoryPanel::FillGrid(InventoryTab& grid, std::optional<InventoryTabData> data) {
  // The data came by value, so the handler is set on this copy and the panel's own data stays as
  // the caller gave it.
  if (data) data->OnDoubleClick = Bind(this, &InventoryPanel::DoubleClick);
  grid.Fill(std::move(data));
}

void InventoryPanel::ClearGrids() {
  _upper->Clear();
  _lower->Clear();
}

void InventoryPanel::OnComplete() {
  if (!IsActive()) return;
  const auto data = Data();
  Close();
  data->OnComplete();
}

void InventoryPanel::DoubleClick(Ref<InventoryUIItem> item) {
  InventoryTab& target = item->Tab() == _upper ? *_lower : *_upper;
  const auto place = target.TryFindPivot(item->State()->Size());
  if (!place) return;
  // The rotation must be set before AddItem, which tests and fills cells by it. The old grid still
  // clears the right cells, because the view remembers separately how it lay there.
  item->State()->SetRotation(place->Rotation);
  item->UpdateRotation();
  target.AddItem(item, place->Pivot);
}

void InventoryPanel::Describe(Fields& fields) {
  PanelBase::Describe(fields);
  fields("_upper", _upper);
  fields("_lower", _lower);
  fields("_complete", _complete);
}

}  // namespace lk
