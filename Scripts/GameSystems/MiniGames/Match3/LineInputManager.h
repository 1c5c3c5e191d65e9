#pragma once

#include <vector>

#include "Scripts/GameSystems/MiniGames/Match3/InputManager.h"

namespace lk {

/// A drag through two or more neighbouring chips of one colour, diagonals included, plays that chain.
class LineInputManager final : public InputManager {
 public:
  void OnPointerEnterInternal(GameChip& chip) override;

 private:
  void OnPointerDownInternal(GameChip& chip) override { UpdateSelected(chip); }
  void OnPointerClickInternal(GameChip& /*chip*/) override { ClearHighlights(); }
  void OnDragBeginInternal(GameChip& chip) override;
  void OnDragEndInternal(GameChip& chip) override;
  void PlayableOff() override { ClearChain(); }

  bool CheckUndo(const GameChip& chip);
  bool TryAdd(GameChip& chip);
  bool CanFollow(const GameChip& chip, const GameChip& last) const;
  /// Shows the chain, `current` and the chips that could follow it.
  void UpdateSelected(const GameChip& current);
  void ShowChain();
  void ClearChain();

  std::vector<Ref<GameChip>> _chainList;
};

class LineInput final : public InputManagerCreator {
 public:
  Ref<InputManager> AddComponent(SceneObject& host) const override;
};

}  // namespace lk
