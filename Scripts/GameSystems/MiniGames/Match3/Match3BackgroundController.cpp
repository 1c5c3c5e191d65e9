/*
 * Dresses the board for a match: scales the mask, picks the scenery for the time of day and takes
 * one pooled cell for each grid position. Fill replaces the grid without returning its old cells,
 * so Clear must come before the next Fill.
 */
#include "Scripts/GameSystems/MiniGames/Match3/Match3BackgroundController.h"

#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Serialization/Codecs.h"
#include "Scripts/Cores/Days/DaysCore.h"
#include "Scripts/Cores/Game/GameCore.h"
#include "Scripts/GameSystems/MiniGames/Match3/GameFieldSettings.h"
#include "Scripts/GameSystems/MiniGames/Match3/Match3Field.h"

namespace lk {

void Match3BackgroundController::Fill(const Match3Settings& settings) {
  const GameFieldSettings& board = *settings.GameSettings;
  _fieldMask->SetLocalScale(Vec2(settings.Size));
  _background->SetSprite(board.GetSpriteByDayPart(Origin()->OriginParts().GetPart<DaysCore>()->GetPartOfDay()));
  _cellGrid = GridT<Ref<FieldCell>>(settings.Size);
  for (const Point2Int index : _cellGrid.Cells()) {
    const Ref<FieldCell> cell = MonoPoolExtention::Get(board.GetFieldCell());
    cell->Owner().SetParent(_fieldParent);
    cell->Owner().SetLocalPosition(Vec2(index));
    _cellGrid.SetItem(index, cell);
  }
  // A 6 by 6 board moves to (-3, -3), the same offset that Match3Field gives the parent of the
  // chips; changing one alone would part the chips from their cells.
  _fieldParent->SetLocalPosition(Vec2(settings.Size) / -2);
}

void Match3BackgroundController::Clear() {
  for (const Ref<FieldCell>& cell : _cellGrid.NotNullItems()) cell->Return();
  _cellGrid.Clear();
}

void Match3BackgroundController::Describe(Fields& fields) {
  fields("_fieldParent", _fieldParent);
  fields("_fieldMask", _fieldMask);
  fields("_background", _background);
}

}  // namespace lk
