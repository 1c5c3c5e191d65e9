#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Callback.h"
#include "Engine/Core/Ref.h"

namespace lk {

class InventoryUIItem;
class LootItemState;

using LootList = std::vector<std::shared_ptr<LootItemState>>;

/// What a grid of shaped items is filled with.
struct InventoryTabData {
  /// The grid adds to and removes from this very list.
  std::shared_ptr<LootList> Items;
  int SizeX = 0;
  int SizeY = 0;
  /// Packs the items anew instead of showing them where they are stored.
  bool IsAutoPosition = true;
  /// A shop's grid never runs out, and swallows what it is given.
  bool IsShop = false;
  Callback<void(Ref<InventoryUIItem>)> OnClick;
  Callback<void(Ref<InventoryUIItem>)> OnDoubleClick;
  /// An item has arrived from another grid.
  Callback<void(std::shared_ptr<LootItemState>)> OnCatch;
};

}  // namespace lk
