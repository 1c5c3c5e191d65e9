/*
 * Deals chips by weight. Generate builds the weighted table from the board's settings and lets the
 * subclass lay out the grid; FillAfterMatch then asks the subclass for a chip for each empty cell.
 */
#include "Scripts/GameSystems/MiniGames/Match3/AMatch3Generator.h"

#include <algorithm>
#include <vector>

#include "Engine/Core/Format.h"
#include "Engine/Serialization/Node.h"
#include "Scripts/GameSystems/MiniGames/Match3/GameFieldSettings.h"
#include "Scripts/GameSystems/MiniGames/Match3/Match3Settings.h"

namespace lk {

ChipGrid AMatch3Generator::Generate(const Match3Settings& settings) {
  std::vector<RandomItem<ChipTemplate>> weights;
  for (const ChipTemplate& chip : settings.GameSettings->Chips()) weights.emplace_back(chip->BaseWeight(), chip);
  // An empty chip list ends here too, since none_of holds for an empty range.
  if (std::ranges::none_of(weights, &RandomItem<ChipTemplate>::BaseWeight)) {
    throw DataError(Format("the board '{}' has no chip with a _baseWeight above 0", settings.GameSettings.Guid()));
  }
  _random = Random();
  _chipsRandom = CustomRandom(weights);
  ChipGrid grid(settings.Size);
  LayOut(grid);
  return grid;
}

void AMatch3Generator::FillAfterMatch(ChipGrid& grid, const Callback<void(GameChip&)>& onNewChip) {
  for (const Point2Int cell : grid.Cells()) {
    if (grid.Item(cell)) continue;
    // Stored before the next pick, so that later cells see this chip as a neighbour.
    grid.SetItem(cell, PickRefill(grid, cell)->GetFromPool());
    onNewChip(*grid.Item(cell));
  }
}

}  // namespace lk
