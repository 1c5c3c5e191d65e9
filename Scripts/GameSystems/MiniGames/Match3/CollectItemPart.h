/*
 * Declares a chip part that GameChip reaches through ICollectHandler when the chip is collected,
 * and that credits an item to the result of the match.
 */
#pragma once

#include "Engine/Assets/Asset.h"
#include "Scripts/GameSystems/MiniGames/Match3/GameChip.h"

namespace lk {

class ItemSettings;

/// Makes a chip worth a resource.
class CollectItemPart final : public AMonoPart<GameChip>, public ICollectHandler {
 public:
  const Asset<ItemSettings>& CollectedItem() const { return _item; }

  void OnChipCollect(Match3Field& field) override;
  void Describe(Fields& fields) override;

 private:
  Asset<ItemSettings> _item;
  int _count = 0;
};

}  // namespace lk
