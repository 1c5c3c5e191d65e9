#pragma once

#include "Scripts/Framework/Grids/GridT.h"
#include "Scripts/Framework/PartSystem/AMonoPart.h"
#include "Scripts/GameSystems/MiniGames/Match3/FieldCell.h"

namespace lk {

class Match3Field;
struct Match3Settings;

/// Lays out what lies behind the chips: the scenery, the cells and the mask that hides the chips above the board.
class Match3BackgroundController final : public AMonoPart<Match3Field> {
 public:
  void Fill(const Match3Settings& settings);
  void Clear();
  Ref<FieldCell> operator[](Point2Int cell) const { return _cellGrid.Item(cell); }

  void Describe(Fields& fields) override;

 private:
  Ref<SceneObject> _fieldParent;
  Ref<SceneObject> _fieldMask;
  Ref<SpriteRenderer> _background;

  GridT<Ref<FieldCell>> _cellGrid;
};

}  // namespace lk
