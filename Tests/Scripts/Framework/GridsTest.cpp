/*
 * Checks how grids store items, find neighbours and keep layers apart. Items remember the index
 * they were last given, and Places prints that remembered index rather than the cell the item was
 * found in. The expected texts therefore reveal both which items a query returns and what placing
 * them did to their index.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Scripts/Framework/Grids/GridExt.h"

namespace lk {
namespace {

using testing::ElementsAre;

struct Tile : IGridItem {};
struct Stone final : Tile {};

template <class TRange>
std::vector<std::string> Places(TRange&& items) {
  std::vector<std::string> places;
  for (const auto& item : items) places.push_back(item ? item->GridIndex().ToString() : "none");
  return places;
}

TEST(GridsTest, CellsAreRowMajorAndTheOutsideIsEmpty) {
  GridT<Ref<Tile>> grid(3, 2);
  Tile a;
  Tile b;
  // Index 4 is column 1 of row 1, as 1 + 1 * 3 = 4.
  grid.SetItem(4, a);
  // Each coordinate needs its own bounds check: (3, 0) would otherwise land on index 3, the cell
  // (0, 1).
  for (const Point2Int outside : {Point2Int(3, 0), {0, 2}, {-1, 1}}) {
    grid.SetItem(outside, a);
    EXPECT_FALSE(grid.Item(outside));
  }
  EXPECT_EQ(grid.Item(1, 1), &a);
  grid.SetItem(2, 0, b);
  grid.SetItem(0, 0, b);
  // b fills two cells but remembers only the later one, so 0:0 appears twice.
  EXPECT_THAT(Places(grid.NotNullItems()), ElementsAre("0:0", "0:0", "1:1"));
  EXPECT_THAT(Places(grid.UniqItems()), ElementsAre("0:0", "1:1"));

  Point2Int slot;
  EXPECT_TRUE(grid.TryGetEmptySlot(slot));
  // The search goes down the columns: (0, 1) is found before (1, 0), which is empty too.
  EXPECT_EQ(slot, Point2Int(0, 1));
  EXPECT_FALSE(GridT<Ref<Tile>>().TryGetEmptySlot(slot));
  EXPECT_EQ(slot, -Point2Int(1, 1));

  const auto snapshot = grid.Save();
  grid.Clear();
  EXPECT_FALSE(grid.Item(4));
  // Loading brings the size along, since (1, 1) would lie outside an empty grid.
  EXPECT_EQ(GridT<Ref<Tile>>().Load(snapshot).Item(1, 1), &a);
}

TEST(GridsTest, HexagonalNeighboursDependOnTheRow) {
  std::array<Tile, 9> tiles;
  GridT<Ref<Tile>> grid(3, 3);
  for (int index = 0; index < 9; ++index) grid.SetItem(index, tiles[index]);
  EXPECT_THAT(Places(GridExt::GetNeighbour(grid, {0, 0})), ElementsAre("0:1", "1:0"));
  // In an odd row the neighbours above and below sit at x and x + 1, here columns 1 and 2.
  EXPECT_THAT(Places(GridExt::GetNeighbour(grid, {1, 1})), ElementsAre("0:1", "1:2", "2:2", "2:1", "2:0", "1:0"));
}

TEST(GridsTest, LayersAreKeptApartByClass) {
  MultiGrid grid(2, 2);
  Stone stone;
  Stone successor;
  grid.Set<Stone>({1, 0}, stone);
  EXPECT_FALSE(grid.Get<Tile>({1, 0}));
  // The Tile layer adds an empty entry though it was only asked for.
  EXPECT_THAT(Places(grid.GetAllIn({1, 0})), ElementsAre("1:0", "none"));

  grid.Set<Stone>({1, 0}, successor);
  // The cell already holds the successor, so removing the replaced stone must not clear it.
  grid.Remove<Stone>(stone);
  EXPECT_THAT(Places(GridExt::GetNeighbour<Stone>(grid, {0, 0})), ElementsAre("1:0"));
  grid.Remove<Stone>(successor);
  // Outside the grid the item still gets its index but is not stored.
  grid.Set<Stone>({5, 5}, stone);
  EXPECT_EQ(stone.GridIndex(), Point2Int(5, 5));
  EXPECT_TRUE(Places(grid.GetItems<Stone>()).empty());
}

}  // namespace
}  // namespace lk
