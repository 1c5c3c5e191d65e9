#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Core/Callback.h"
#include "Engine/Core/Random.h"
#include "Scripts/Framework/Collections/CustomRandom.h"
#include "Scripts/GameSystems/MiniGames/Match3/GameChip.h"

namespace lk {

struct Match3Settings;

/// Deals a board's chips. One instance serves all matches of its board, and refills only after it has generated.
class AMatch3Generator : public virtual Object {
 public:
  /// A full grid of chips from their pools. Throws DataError for a board without a chip of positive weight.
  ChipGrid Generate(const Match3Settings& settings);
  /// Fills and reports every empty cell, column by column.
  void FillAfterMatch(ChipGrid& grid, const Callback<void(GameChip&)>& onNewChip);

 protected:
  using ChipTemplate = Template<GameChip>;

  /// Fills an empty grid.
  virtual void LayOut(ChipGrid& grid) = 0;
  virtual ChipTemplate PickRefill(const ChipGrid& grid, Point2Int cell) = 0;

  ChipTemplate WeightedPick() { return _chipsRandom.GetRandom(_random); }
  auto Templates() const { return _chipsRandom.Items(); }
  /// From `min` up to, but without, `max`.
  int Draw(int min, int max) { return _random.Next(min, max); }

 private:
  Random _random;
  CustomRandom<ChipTemplate> _chipsRandom;
};

/// Draws every chip on its own.
class RandomGenerator final : public AMatch3Generator {
 private:
  void LayOut(ChipGrid& grid) override { FillAfterMatch(grid, nullptr); }
  ChipTemplate PickRefill(const ChipGrid& /*grid*/, Point2Int /*cell*/) override { return WeightedPick(); }
};

}  // namespace lk
