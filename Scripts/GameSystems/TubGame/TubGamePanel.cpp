/*
 * Runs the tub game from building a level to judging the result. A first click selects a tub that
 * has items, and a second one moves its top item to another tub with room, or deselects it if it
 * is the same tub. Each move blocks clicks until both fades end and then compares the result tub
 * with the wanted sequence.
 */
#include "Scripts/GameSystems/TubGame/TubGamePanel.h"

#include <algorithm>

#include "Engine/Tasks/Waits.h"
#include "Engine/UI/CanvasGroup.h"
#include "Scripts/GameSystems/TubGame/ReferenceTub.h"
#include "Scripts/GameSystems/TubGame/TubContainer.h"

namespace lk {

void TubGamePanel::BuildLevel() {
  const TubGameLevel& level = *Data()->Level;
  const auto onClick = Bind(this, &TubGamePanel::OnTubClick);
  _referenceTub->Fill(level.TargetSequence());
  _resultTub->Fill({}, onClick);
  _firstTub->Fill(level.First(), onClick);
  _secondTub->Fill(level.Second(), onClick);
  _thirdTub->Fill(level.Third(), onClick);
  // A move that was cut short could have left clicks blocked, so a new level turns them on again.
  _group->SetBlocksRaycasts(true);
}

void TubGamePanel::ClearLevel() {
  // Done while the tubs still hold their items, so that the top item loses its highlight along
  // with the tub.
  Select(nullptr);
  _referenceTub->Clear();
  for (const Ref<TubContainer>& tub : Tubs()) tub->Clear();
}

void TubGamePanel::OnDeactivated() {
  ALevelPanel::OnDeactivated();
  if (!IsComplete()) Data()->FailCallback();
}

void TubGamePanel::OnTubClick(Ref<TubContainer> tub) {
  if (tub == _selected) {
    Select(nullptr);
  } else if (!_selected && tub->IsHasItems()) {
    PlaySound(_selectSound);
    Select(tub);
  } else if (_selected && tub->IsHasPlaces()) {
    MoveItem(_selected, tub).Forget();
  }
}

void TubGamePanel::Select(Ref<TubContainer> tub) {
  if (_selected) _selected->SetSelected(false);
  _selected = tub;
  if (_selected) _selected->SetSelected(true);
}

Task<> TubGamePanel::MoveItem(Ref<TubContainer> source, Ref<TubContainer> target) {
  _group->SetBlocksRaycasts(false);
  // Must come before the push and the pop, because SetSelected works on whatever item is on top at
  // the time.
  Select(nullptr);
  PlaySound(_moveSound);
  std::vector<Task<>> fades;
  // The type is read from the source before its pop is started, while the item is still there.
  fades.push_back(target->PushItem(source->UpperItem()));
  fades.push_back(source->PopItem());
  co_await WhenAll(std::move(fades));
  _group->SetBlocksRaycasts(true);
  // The panel may have been closed during the fades, and a closed panel must not complete.
  if (IsActive() && IsSequenceMatched()) Complete();
}

bool TubGamePanel::IsSequenceMatched() const {
  const TubItemTypes& wanted = Data()->Level->TargetSequence();
  const auto stacked = _resultTub->Items();
  // True when the wanted sequence runs out before a difference is found, counting from the bottom.
  // For wanted A, B the stack A, B, C matches, while A alone or B, A does not.
  return std::ranges::mismatch(wanted, stacked, {}, {}, &TubItem::ItemType).in1 == wanted.end();
}

void TubGamePanel::Describe(Fields& fields) {
  ALevelPanel::Describe(fields);
  fields("_group", _group);
  fields("_referenceTub", _referenceTub);
  fields("_resultTub", _resultTub);
  fields("_firstTub", _firstTub);
  fields("_secondTub", _secondTub);
  fields("_thirdTub", _thirdTub);
  fields("_selectSound", _selectSound);
  fields("_moveSound", _moveSound);
}

}  // namespace lk
