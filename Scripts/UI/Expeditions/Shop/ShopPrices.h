#pragma once

#include <algorithm>
#include <string>

#include "Engine/Core/Format.h"
#include "Scripts/Cores/Messages/ColorsCore.h"
#include "Scripts/Cores/Resources/ResourcesContainer.h"
#include "Scripts/GameSystems/Expeditions/Equipment/PlayerEquipment.h"
#include "Scripts/UI/Lists/PoolableItemView.h"
#include "Scripts/UI/Match3/ItemResultUI.h"

namespace lk {

struct ResourceValue;

namespace ShopPrices {

/// What is held over what is asked, the first in red when it is too little.
inline std::string PriceText(const ResourcesContainer& purse, const ResourceValue& price) {
  const std::string held = std::to_string(purse.GetResourceCount(price.Resource));
  return Format("{0}/{1}", purse.IsHasResources(price) ? held : ColorsCore::ColorizeString(held, ColorsCore::Red),
                price.Value);
}

/// Every price of the piece on a row of its own, so that nothing is taken that was not shown.
inline void ShowPrices(PoolableItemView<ItemResultUI>& rows, const ResourcesContainer& purse,
                       const PlayerEquipment& piece) {
  rows.Clear();
  for (const ResourceValue& price : piece.Cost()) rows.AddItem()->Fill(price.Resource, PriceText(purse, price));
}

inline bool CanAfford(const ResourcesContainer& purse, const PlayerEquipment& piece) {
  return std::ranges::all_of(piece.Cost(), [&](const ResourceValue& price) { return purse.IsHasResources(price); });
}

}  // namespace ShopPrices

}  // namespace lk
