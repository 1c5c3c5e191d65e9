/*
 * Holds equipment assets and equipment slots that Describe exposes as authored fields; Items
 * returns a reference to the stored list, which must not be used after the collection is gone.
 */
#pragma once

#include <vector>

#include "Engine/Assets/Asset.h"
#include "Engine/Assets/DataAsset.h"
#include "Engine/Serialization/Codecs.h"
#include "Scripts/GameSystems/Expeditions/Equipment/PlayerEquipment.h"

namespace lk {

/// The equipment that one shop sells.
class ShopItemsCollection final : public DataAsset {
 public:
  const std::vector<Asset<PlayerEquipment>>& Items() const { return _items; }

  void Describe(Fields& fields) override {
    fields("_items", _items);
    fields("_shopSlots", _shopSlots);
  }

 private:
  std::vector<Asset<PlayerEquipment>> _items;
  std::vector<EquipmentSlot> _shopSlots;
};

}  // namespace lk
