/*
 * Gates pointer events on whether the board accepts input, and tracks the cells that a subclass
 * has highlighted. Hover events skip the gate, so subclasses check for themselves what they may
 * do.
 */
#include "Scripts/GameSystems/MiniGames/Match3/InputManager.h"

#include "Scripts/GameSystems/MiniGames/Match3/GameChip.h"

namespace lk {

void InputManager::SetPlayable(bool value) {
  _isPlayable = value;
  // IsPlayable also needs an enabled component, so a true value on a disabled one still runs
  // PlayableOff.
  IsPlayable() ? PlayableOn() : PlayableOff();
}

void InputManager::OnPointerClick(GameChip& chip) {
  if (IsPlayable()) OnPointerClickInternal(chip);
}

void InputManager::OnPointerDown(GameChip& chip) {
  if (IsPlayable()) OnPointerDownInternal(chip);
}

void InputManager::OnDragBegin(GameChip& chip) {
  if (IsPlayable() && chip.GetChipColor() != ChipColor::None) OnDragBeginInternal(chip);
}

void InputManager::OnDragEnd(GameChip& chip) {
  if (IsPlayable()) OnDragEndInternal(chip);
}

void InputManager::Highlight(const GameChip& chip, CellState state) {
  _highlighted.emplace_back(chip.Cell())->SetState(state);
}

void InputManager::ClearHighlights() {
  for (const Ref<FieldCell>& cell : _highlighted) cell->SetState(CellState::Base);
  _highlighted.clear();
}

}  // namespace lk
