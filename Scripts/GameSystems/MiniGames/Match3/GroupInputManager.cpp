/*
 * Selects and highlights the colour group under the pointer, and plays it on a click. The last
 * entered chip is kept in _root even while input is off, so that PlayableOn can select its group
 * as it then lies on the grid. The click passes the selection to OnTurnAsync.
 */
#include "Scripts/GameSystems/MiniGames/Match3/GroupInputManager.h"

#include <array>

#include "Engine/Scene/SceneObject.h"
#include "Scripts/GameSystems/MiniGames/Match3/ChipRegions.h"
#include "Scripts/GameSystems/MiniGames/Match3/Match3Field.h"

namespace lk {

namespace {

constexpr std::array<Point2Int, 4> kNeighbours = {{{0, 1}, {1, 0}, {0, -1}, {-1, 0}}};

}  // namespace

void GroupInputManager::OnPointerEnterInternal(GameChip& chip) {
  _root = chip;
  if (IsPlayable()) SelectChipGroup(chip);
}

void GroupInputManager::OnPointerClickInternal(GameChip& chip) {
  if (!_selected.Contains(Ref(&chip))) return;
  // It goes back to its pool, and may come out again anywhere on the board.
  _root = nullptr;
  // OnTurnAsync switches input off, and PlayableOff then empties _selected, so the turn gets a set
  // of its own.
  Origin()->OnTurnAsync(CacheSet<Ref<GameChip>>::Get(_selected)).Forget();
}

void GroupInputManager::PlayableOn() {
  if (_root) SelectChipGroup(*_root);
}

void GroupInputManager::SelectChipGroup(const GameChip& chip) {
  ClearSelection();
  for (const Point2Int cell : FindChipGroup(Origin()->Grid(), chip, kNeighbours)) {
    _selected.Add(Origin()->GetChip(cell));
    Highlight(*Origin()->GetChip(cell), CellState::Selected);
  }
}

void GroupInputManager::ClearSelection() {
  ClearHighlights();
  _selected.clear();
}

Ref<InputManager> GroupInput::AddComponent(SceneObject& host) const { return host.AddComponent<GroupInputManager>(); }

}  // namespace lk
