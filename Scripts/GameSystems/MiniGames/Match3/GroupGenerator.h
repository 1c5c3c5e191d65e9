#pragma once

#include <optional>
#include <vector>

#include "Scripts/GameSystems/MiniGames/Match3/AMatch3Generator.h"
#include "Scripts/GameSystems/MiniGames/Match3/ChipRegions.h"

namespace lk {

/// Lays the board out in groups of one colour, and refills it so that small groups tend to grow and large ones do not.
class GroupGenerator final : public AMatch3Generator {
 public:
  /// How strongly that many neighbouring chips of one colour attract a new one, from 10 down to 0.
  int WeightOf(int cellCount) const;

  void Describe(Fields& fields) override;

 private:
  void LayOut(ChipGrid& grid) override;
  ChipTemplate PickRefill(const ChipGrid& grid, Point2Int cell) override;

  /// Those that are large enough for a group.
  std::vector<CellSet> FindEmptyRegions(const ChipGrid& grid) const;
  CellSet GrowGroup(const CellSet& region);
  /// Gives the cells one colour, if possible one that does not touch them.
  void FillGroup(ChipGrid& grid, const OrderedSet<Point2Int>& group);
  std::optional<ChipColor> PickNeighbourColor(const ChipGrid& grid, Point2Int cell);

  template <class TItems>
  auto AnyOf(const TItems& items) {
    return items.begin()[Draw(0, static_cast<int>(items.size()))];
  }

  /// Both are [least, most].
  Vec2Int _startGroupSize{1, 1};
  Vec2Int _matchGroupSize{1, 1};
};

}  // namespace lk
