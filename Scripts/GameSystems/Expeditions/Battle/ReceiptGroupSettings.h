#pragma once

#include "Scripts/GameSystems/Expeditions/Battle/RewardGroups.h"

namespace lk {

/// Now and then drops the recipe of a piece of equipment that the player has not bought yet.
class ReceiptGroupSettings final : public ChanceLootGroupSettings {
 public:
  std::vector<Asset<LootItem>> GetLoot(GameCore& core) const override;
  void Describe(Fields& fields) override;

 private:
  struct RarityGroups {
    void Describe(Fields& fields) { fields("_receipts", receipts); }

    std::vector<Asset<LootItem>> receipts;
  };

  /// A draw from 0 to 99 drops when it is at most this.
  int _baseChance = 10;
  /// For the whole run, counted over all groups.
  int _maxDropCount = 1;
  /// The first with a candidate decides.
  std::vector<RarityGroups> _receipts;
};

}  // namespace lk
