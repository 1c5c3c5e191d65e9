#pragma once

#include <array>

#include "Scripts/GameSystems/MiniGames/ALevelPanel.h"
#include "Scripts/GameSystems/TubGame/TubGameLevel.h"

namespace lk {

class CanvasGroup;
class ReferenceTub;
class TubContainer;

/// The tub game: move items between stacks until the result tub holds the wanted sequence. Closing it unsolved is its
/// failure.
class TubGamePanel final : public ALevelPanel<TubGameLevel> {
 public:
  bool IsCloseByEscape() const override { return false; }
  /// The result tub comes first.
  std::array<Ref<TubContainer>, 4> Tubs() const { return {_resultTub, _firstTub, _secondTub, _thirdTub}; }

  void Describe(Fields& fields) override;

 private:
  void BuildLevel() override;
  void ClearLevel() override;
  void OnDeactivated() override;
  void OnTubClick(Ref<TubContainer> tub);
  void Select(Ref<TubContainer> tub);
  Task<> MoveItem(Ref<TubContainer> source, Ref<TubContainer> target);
  bool IsSequenceMatched() const;

  Ref<CanvasGroup> _group;
  Ref<ReferenceTub> _referenceTub;
  Ref<TubContainer> _resultTub;
  Ref<TubContainer> _firstTub;
  Ref<TubContainer> _secondTub;
  Ref<TubContainer> _thirdTub;
  Asset<AudioClip> _selectSound;
  Asset<AudioClip> _moveSound;

  Ref<TubContainer> _selected;
};

}  // namespace lk
