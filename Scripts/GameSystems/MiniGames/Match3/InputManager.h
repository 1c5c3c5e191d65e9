#pragma once

#include <vector>

#include "Scripts/Framework/PartSystem/AMonoPart.h"
#include "Scripts/GameSystems/MiniGames/Match3/FieldCell.h"

namespace lk {

class GameChip;
class Match3Field;

/// Turns what the pointer does to the chips into turns. Each match has its own.
class InputManager : public AMonoPart<Match3Field> {
 public:
  bool IsPlayable() const { return _isPlayable && IsEnabled(); }
  void SetPlayable(bool value);

  void OnPointerClick(GameChip& chip);
  void OnPointerDown(GameChip& chip);
  void OnDragBegin(GameChip& chip);
  void OnDragEnd(GameChip& chip);
  /// Hovering is reported during a turn, too.
  virtual void OnPointerEnterInternal(GameChip& /*chip*/) {}
  virtual void OnPointerExitInternal(GameChip& /*chip*/) {}

 protected:
  virtual void PlayableOff() {}
  virtual void PlayableOn() {}
  virtual void OnPointerClickInternal(GameChip& /*chip*/) {}
  virtual void OnPointerDownInternal(GameChip& /*chip*/) {}
  virtual void OnDragBeginInternal(GameChip& /*chip*/) {}
  virtual void OnDragEndInternal(GameChip& /*chip*/) {}

  void Highlight(const GameChip& chip, CellState state);
  void ClearHighlights();

 private:
  bool _isPlayable = false;
  /// Cells, not chips, which fall away from under their highlight.
  std::vector<Ref<FieldCell>> _highlighted;
};

/// Names a board's input in its asset.
class InputManagerCreator : public virtual Object {
 public:
  virtual Ref<InputManager> AddComponent(SceneObject& host) const = 0;
};

}  // namespace lk
