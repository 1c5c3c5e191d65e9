/*
 * Runs a memory game: it builds a grid, lights the path for a while, hides it, then judges clicks
 * until the path is found or the forgiven misses are used up. _goodPath decides what is shown,
 * hinted and still to be found, while a click is judged by the level's IsGoodPoint. Clicks and
 * paid tips both end in Reveal, the one place that can win. ClearLevel has to undo BuildLevel
 * before the panel is built again.
 */
#include "Scripts/GameSystems/PathGame/PathGamePanel.h"

#include "Engine/Scene/Instantiate.h"
#include "Engine/Tasks/Waits.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Label.h"
#include "Scripts/Cores/Localization/LocShortcuts.h"
#include "Scripts/GameSystems/MiniGames/PaidTips.h"
#include "Scripts/UI/Fader/FadePanel.h"
#include "Scripts/UI/Match3/PunchText.h"

namespace lk {

using State = PathGamePoint::State;

// The grid and _goodPath must both be filled before ShowPath, which looks up its cells through
// them.
void PathGamePanel::BuildLevel() {
  const PathGameLevel& level = *Data()->Level;
  // The hidden cell is looked for when the tip is used, not when it is offered, so it fits the
  // progress made by then.
  _tips->Offer(Core(), [this] { Reveal(FirstHiddenPoint()); });
  _missingCount = level.MissCount();
  _missingCountText->SetValue(std::to_string(_missingCount));
  CreateGrid(level.Size());
  _goodPath = level.FindPath();
  ShowPath().Forget();
}

void PathGamePanel::ClearLevel() {
  // Cancelled first, because a ShowPath still waiting would otherwise wake up and look for its
  // cells in an emptied grid.
  _showing.Cancel();
  _tips->Withdraw();
  // The cells are children of the lines destroyed below, so they go back to the pool before their
  // parents are gone.
  for (const Ref<PathGamePoint>& point : _grid.NotNullItems()) point->Return();
  _grid.Clear();
  while (_levelContent->ChildCount() > 0) _levelContent->Child(0).Destroy();
}

void PathGamePanel::CreateGrid(Point2Int size) {
  _grid = GridT<Ref<PathGamePoint>>(size);
  for (int y = 0; y < size.y; ++y) {
    const Ref<SceneObject> line = Instantiate(*_lineOrigin, _levelContent);
    // Each new line goes before the earlier ones: three rows end up in the child order 2, 1, 0,
    // which puts row 0 last, as the level lists its rows from the bottom up.
    line->SetAsFirstSibling();
    for (int x = 0; x < size.x; ++x) {
      const Ref<PathGamePoint> point = MonoPoolExtention::Get(_pointOrigin);
      point->Owner().SetParent(line);
      point->Fill(Bind(this, &PathGamePanel::OnPointClick));
      _grid.SetItem(x, y, point);
    }
  }
}

Task<> PathGamePanel::ShowPath() {
  // No click can land on a cell while the answer is on show.
  _panelCanvas->SetBlocksRaycasts(false);
  // Only the cells of _goodPath are hidden again after the delay, so a start cell outside it stays
  // lit.
  _grid.Item(Data()->Level->StartPoint())->SetState(State::Success);
  for (const Point2Int cell : _goodPath) _grid.Item(cell)->SetState(State::Success);
  co_await Delay(Data()->Level->OpenedDelay(), _showing.Token());
  for (const Point2Int cell : _goodPath) _grid.Item(cell)->SetState(State::Unknown);
  _panelCanvas->SetBlocksRaycasts(true);
}

void PathGamePanel::OnPointClick(Ref<PathGamePoint> point) {
  if (Data()->Level->IsGoodPoint(point->GridIndex())) {
    Reveal(point);
  } else {
    Miss(*point);
  }
}

// Follows the order of FindPath, so a tip gives away the hidden cell nearest to the start.
Ref<PathGamePoint> PathGamePanel::FirstHiddenPoint() const {
  for (const Point2Int cell : _goodPath) {
    if (_grid.Item(cell)->CurrentState() != State::Success) return _grid.Item(cell);
  }
  return nullptr;
}

// A null point, which FirstHiddenPoint gives when nothing is left, lights no cell but still
// reaches the end check.
void PathGamePanel::Reveal(Ref<PathGamePoint> point) {
  if (point) point->SetState(State::Success);
  PlaySound(_stepSound);
  if (FirstHiddenPoint()) return;
  _finalText->SetText(LocShortcuts::GetLoc(Origin(), _doneText));
  Complete();
}

// With a count of 3, the first three misses show 2, 1 and 0, and the fourth ends the level.
void PathGamePanel::Miss(PathGamePoint& point) {
  point.SetState(State::Failed);
  PlaySound(_missSound);
  if (_missingCount > 0) {
    _missingCountText->SetValue(std::to_string(--_missingCount));
  } else {
    _finalText->SetText(LocShortcuts::GetLoc(Origin(), _failText));
    ShowEndScreen(Bind(this, &PathGamePanel::OnFailScreenClick));
  }
}

void PathGamePanel::OnFailScreenClick() {
  if (Data()->FailCallback) {
    CloseAndReport(Data()->FailCallback);
  } else {
    Restart().Forget();
  }
}

Task<> PathGamePanel::Restart() {
  const Ref<FadePanel> fader = FadePanelShortcuts::FadePanel(Origin());
  co_await fader->Open();
  // Asked only after the wait, as the panel may have been closed while the fader was opening. The
  // fader is closed again either way.
  if (IsActive()) OnActivated();
  co_await fader->Close();
}

void PathGamePanel::Describe(Fields& fields) {
  ALevelPanel::Describe(fields);
  fields("_panelCanvas", _panelCanvas);
  fields("_levelContent", _levelContent);
  fields("_pointOrigin", _pointOrigin);
  fields("_lineOrigin", _lineOrigin);
  fields("_missingCountText", _missingCountText);
  fields("_finalText", _finalText);
  fields("_doneText", _doneText);
  fields("_failText", _failText);
  fields("_tips", _tips);
  fields("_stepSound", _stepSound);
  fields("_missSound", _missSound);
}

}  // namespace lk
