#pragma once

#include "Engine/Assets/DataAsset.h"
#include "Engine/Core/Vec2.h"

namespace lk {

/// What the hero starts every run with, before difficulty and equipment.
class ExpeditionStats final : public DataAsset {
 public:
  int StartHp() const { return _startHp; }
  int MaxCamp() const { return _maxCamp; }
  int CardsInHand() const { return _cardsInHand; }
  int DeckSize() const { return _deckSize; }
  int DeckCost() const { return _deckCost; }
  Vec2Int InventorySize() const { return _inventorySize; }

  void Describe(Fields& fields) override;

 private:
  int _startHp = 50;
  int _maxCamp = 1;
  int _cardsInHand = 4;
  int _deckSize = 8;
  int _deckCost = 15;
  Vec2Int _inventorySize;
};

}  // namespace lk
