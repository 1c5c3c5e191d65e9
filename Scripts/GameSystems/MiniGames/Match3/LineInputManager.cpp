/*
 * Builds a chain of chips while the pointer drags over the board, and plays it when the drag ends.
 * A chip entered on the way can undo the last link or extend the chain, and ShowChain then redraws
 * the line and the highlights. An empty _chainList means that no drag is under way, and hovering
 * then does nothing.
 */
#include "Scripts/GameSystems/MiniGames/Match3/LineInputManager.h"

#include <algorithm>
#include <cstdlib>

#include "Engine/Graphics/LineRenderer.h"
#include "Engine/Scene/SceneObject.h"
#include "Scripts/GameSystems/MiniGames/Match3/Match3Field.h"

namespace lk {

void LineInputManager::OnDragBeginInternal(GameChip& chip) {
  _chainList = {&chip};
  ShowChain();
}

void LineInputManager::OnPointerEnterInternal(GameChip& chip) {
  if (!_chainList.empty() && (CheckUndo(chip) || TryAdd(chip))) ShowChain();
}

void LineInputManager::OnDragEndInternal(GameChip& /*chip*/) {
  // Taken before ClearChain empties the list. If input went off in mid-drag, the list is already
  // empty and nothing is played.
  auto chain = CacheSet<Ref<GameChip>>::Get(_chainList);
  ClearChain();
  if (chain.size() > 1) Origin()->OnTurnAsync(std::move(chain)).Forget();
}

bool LineInputManager::CheckUndo(const GameChip& chip) {
  // With the chain A, B, C, entering B again drops C, while entering A changes nothing, as it is
  // already in the chain.
  if (_chainList.size() < 2 || _chainList[_chainList.size() - 2].Get() != &chip) return false;
  _chainList.pop_back();
  return true;
}

bool LineInputManager::TryAdd(GameChip& chip) {
  if (!CanFollow(chip, *_chainList.back())) return false;
  _chainList.emplace_back(&chip);
  return true;
}

bool LineInputManager::CanFollow(const GameChip& chip, const GameChip& last) const {
  const Point2Int step = chip.Index() - last.Index();
  // A step of (1, -1) has a largest part of 1 and passes; (2, 0) gives 2 and the same cell gives
  // 0, so both fail.
  return std::max(std::abs(step.x), std::abs(step.y)) == 1 && chip.GetChipColor() == last.GetChipColor() &&
         std::ranges::count(_chainList, &chip, &Ref<GameChip>::Get) == 0;
}

void LineInputManager::UpdateSelected(const GameChip& current) {
  ClearHighlights();
  Highlight(current, CellState::Selected);
  for (const Ref<GameChip>& link : _chainList) Highlight(*link, CellState::Selected);
  for (const Ref<GameChip>& chip : Origin()->Grid().NotNullItems()) {
    if (CanFollow(*chip, current)) Highlight(*chip, CellState::Potential);
  }
}

void LineInputManager::ShowChain() {
  LineRenderer& line = *Origin()->Line();
  line.SetPointCount(static_cast<int>(_chainList.size()));
  for (int i = 0; i < line.PointCount(); ++i) line.SetPoint(i, _chainList[i]->Owner().Position());
  UpdateSelected(*_chainList.back());
  Origin()->PlaySelectSound();
}

void LineInputManager::ClearChain() {
  ClearHighlights();
  _chainList.clear();
  Origin()->Line()->SetPointCount(0);
}

Ref<InputManager> LineInput::AddComponent(SceneObject& host) const { return host.AddComponent<LineInputManager>(); }

}  // namespace lk
