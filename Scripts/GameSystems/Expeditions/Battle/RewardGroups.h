#pragma once

#include "Engine/Serialization/Fields.h"
#include "Scripts/GameSystems/Expeditions/Cards/CardSettings.h"
#include "Scripts/GameSystems/Expeditions/Loot/LootItem.h"

namespace lk {

class GameCore;

/// The pool from which a won battle offers a choice of cards.
class CardsRewardGroup final : public CatalogSO {
 public:
  const std::vector<Asset<CardSettings>>& Cards() const { return _cards; }
  void Describe(Fields& fields) override { fields("_cards", _cards); }

 private:
  std::vector<Asset<CardSettings>> _cards;
};

/// The pool from which a won battle gives one item.
class LootItemsRewardGroup final : public CatalogSO {
 public:
  const std::vector<Asset<LootItem>>& Items() const { return _items; }
  void Describe(Fields& fields) override { fields("_items", _items); }

 private:
  std::vector<Asset<LootItem>> _items;
};

/// A source of loot that decides for itself whether it gives anything.
class ChanceLootGroupSettings : public CatalogSO {
 public:
  /// May draw from the run's generator and count the drop, so ask once for each battle.
  virtual std::vector<Asset<LootItem>> GetLoot(GameCore& core) const = 0;
};

}  // namespace lk
