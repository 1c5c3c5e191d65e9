/*
 * Deals chips in patches of one colour. LayOut grows a random group in each empty region that is
 * large enough, searches again until none is left, and fills the remaining cells one by one.
 * PickRefill either follows the colour of a neighbour, where small groups attract more than large
 * ones, or draws by chip weight.
 */
#include "Scripts/GameSystems/MiniGames/Match3/GroupGenerator.h"

#include <array>

#include "Engine/Core/Math.h"
#include "Engine/Core/OrderedMap.h"
#include "Engine/Serialization/Codecs.h"
#include "Scripts/Framework/Pools/CacheList.h"

namespace lk {

namespace {

constexpr std::array<Point2Int, 4> kNeighbours = {{{0, 1}, {0, -1}, {1, 0}, {-1, 0}}};
constexpr int kFullWeight = 10;

}  // namespace

void GroupGenerator::LayOut(ChipGrid& grid) {
  // Each pass fills at least one cell per region, so the loop ends. Regions of one pass never
  // touch, so their groups cannot claim the same cell.
  for (auto regions = FindEmptyRegions(grid); !regions.empty(); regions = FindEmptyRegions(grid)) {
    for (const CellSet& region : regions) FillGroup(grid, GrowGroup(region));
  }
  for (const Point2Int cell : grid.Cells()) {
    if (!grid.Item(cell)) FillGroup(grid, {cell});
  }
}

std::vector<CellSet> GroupGenerator::FindEmptyRegions(const ChipGrid& grid) const {
  const auto isEmpty = [&](Point2Int cell) { return grid.InBound(cell) && !grid.Item(cell); };
  std::vector<CellSet> regions;
  CellSet visited;
  for (const Point2Int start : grid.Cells()) {
    if (!isEmpty(start) || visited.Contains(start)) continue;
    CellSet region = FindRegion(start, kNeighbours, isEmpty);
    for (const Point2Int cell : region) visited.Add(cell);
    if (std::ssize(region) >= _startGroupSize.x) regions.push_back(std::move(region));
  }
  return regions;
}

CellSet GroupGenerator::GrowGroup(const CellSet& region) {
  CellSet frontier;
  frontier.Add(AnyOf(region));
  // Draw leaves out its upper bound, hence the 1: [3, 5] gives 3, 4 or 5.
  const int size = Draw(_startGroupSize.x, SaturatingAdd(_startGroupSize.y, 1));
  CellSet group;
  while (std::ssize(group) < size && !frontier.empty()) {
    const Point2Int cell = AnyOf(frontier);
    frontier.Remove(cell);
    group.Add(cell);
    for (const Point2Int offset : kNeighbours) {
      if (region.Contains(cell + offset) && !group.Contains(cell + offset)) frontier.Add(cell + offset);
    }
  }
  return group;
}

void GroupGenerator::FillGroup(ChipGrid& grid, const OrderedSet<Point2Int>& group) {
  auto candidates = CacheList<ChipTemplate>::Get(Templates());
  for (const Point2Int cell : group) {
    for (const Point2Int offset : kNeighbours) {
      if (const Ref<GameChip> neighbour = grid.Item(cell + offset)) {
        std::erase_if(candidates, [&](const auto& chip) { return chip->GetChipColor() == neighbour->GetChipColor(); });
      }
    }
  }
  // The group's own cells are still empty above, so only chips around it rule colours out. Those
  // left are equally likely; their weights count only when none is left.
  const ChipTemplate chip = candidates.empty() ? WeightedPick() : AnyOf(candidates);
  for (const Point2Int cell : group) grid.SetItem(cell, chip->GetFromPool());
}

GroupGenerator::ChipTemplate GroupGenerator::PickRefill(const ChipGrid& grid, Point2Int cell) {
  // Draw gives 0 to 99, and 51 to 99 pass: 49 times in 100.
  const bool followsNeighbours = Draw(0, 100) > 50;
  const std::optional<ChipColor> color = followsNeighbours ? PickNeighbourColor(grid, cell) : std::nullopt;
  for (const ChipTemplate& chip : Templates()) {
    // An empty optional equals no colour, so without a neighbour's colour the loop finds nothing
    // and the weighted draw decides.
    if (chip->GetChipColor() == color) return chip;
  }
  return WeightedPick();
}

std::optional<ChipColor> GroupGenerator::PickNeighbourColor(const ChipGrid& grid, Point2Int cell) {
  OrderedMap<ChipColor, CellSet> touching;
  for (const Point2Int offset : kNeighbours) {
    if (const Ref<GameChip> chip = grid.Item(cell + offset)) {
      // Two neighbours may belong to the same group; the set counts its cells once.
      for (const Point2Int member : FindChipGroup(grid, *chip, kNeighbours)) touching[chip->GetChipColor()].Add(member);
    }
  }
  const auto weightOf = [this](const auto& entry) { return WeightOf(static_cast<int>(entry.second.size())); };
  // With weights of 10 for red and 5 for blue, a roll of 1 to 10 picks red and 11 to 15 blue. A
  // weight of 0 leaves the roll as it is, so that colour is never picked.
  int roll = Draw(1, Sum(touching, weightOf) + 1);
  for (const auto& entry : touching) {
    roll -= weightOf(entry);
    if (roll <= 0) return entry.first;
  }
  return std::nullopt;
}

int GroupGenerator::WeightOf(int cellCount) const {
  const Vec2 sizes = ToVec2(_matchGroupSize);
  // With sizes [2, 6], 2 cells weigh 10, 4 weigh 5 and 6 weigh 0.
  return RoundToInt((1 - InverseLerp(sizes.x, sizes.y, static_cast<float>(cellCount))) * kFullWeight);
}

void GroupGenerator::Describe(Fields& fields) {
  fields("_startGroupSize", _startGroupSize);
  fields("_matchGroupSize", _matchGroupSize);
  // A least size of 1 or more also keeps GrowGroup from returning an empty group, which would
  // stall LayOut.
  const auto isRange = [](Vec2Int sizes) { return sizes.x >= 1 && sizes.x <= sizes.y; };
  fields.Require(isRange(_startGroupSize), "_startGroupSize must be [least, most] and at least 1");
  fields.Require(isRange(_matchGroupSize), "_matchGroupSize must be [least, most] and at least 1");
}

}  // namespace lk
