/*
 * Lays the level's cells out as a grid, then floods current from the start tile to see whether the
 * wires are solved. Run stores the callbacks first, because its closing check may already call
 * `_onComplete`; that check also needs the grid and the terminals. From then on each finished turn
 * of a tile calls CheckLevelDone, which relights the grid from nothing.
 */
#include "Scripts/GameSystems/WiresGame/PipeLevel.h"

#include <algorithm>
#include <array>

#include "Engine/Core/Random.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Serialization/Codecs.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/UIRect.h"
#include "Scripts/Framework/Pools/CacheList.h"
#include "Scripts/GameSystems/WiresGame/PipePart.h"

namespace lk {

namespace {

// Indexed by the value of PipeConnection, so the order must stay Up, Right, Down, Left. Up adds 1
// to y.
constexpr std::array<Point2Int, 4> kConnections = {{{0, 1}, {1, 0}, {0, -1}, {-1, 0}}};

bool IsOpenTo(const Ref<PipePart>& tile, PipePart::PipeConnection side) {
  return tile && std::ranges::count(tile->CurrentConnections(), side) > 0;
}

}  // namespace

void PipeLevel::Run(Callback<void()> onRotated, Callback<void()> onComplete) {
  _onRotated = std::move(onRotated);
  _onComplete = std::move(onComplete);
  CreateGrid();
  FindTerminals();
  CheckLevelDone();
}

void PipeLevel::UseTips() {
  const auto wrong = std::ranges::find_if_not(_levelPath, &PipePart::IsGoodRotated);
  if (wrong != _levelPath.end()) (*wrong)->SetTipsRotation();
}

void PipeLevel::CreateGrid() {
  _partsGrid = GridT<Ref<PipePart>>(_levelSize);
  // For a 4 by 3 level the middle is (1.5, 1), so index 5, at column 1 and row 1, sits half a
  // width to the left and level with the centre.
  const Vec2 middle = (Vec2(_levelSize) - Vec2{1, 1}) / 2;
  for (int index = 0; index < _partsParent->ChildCount(); ++index) {
    SceneObject& cell = _partsParent->Child(index);
    UIRect& rect = UIRect::Of(cell);
    const Vec2 place = Vec2(Point2Int(index % _levelSize.x, index / _levelSize.x)) - middle;
    rect.SetAnchoredPosition({place.x * rect.Width(), place.y * rect.Height()});
    if (cell.ChildCount() == 0) Instantiate(*_rndParts.at(Random().Next(0, static_cast<int>(_rndParts.size()))), cell);
    const Ref<PipePart> tile = cell.Child(0).GetComponent<PipePart>();
    // Init may turn the tile to a random angle, so it has to run before the level is first
    // checked.
    tile->Init(this);
    _partsGrid.SetItem(index, tile);
  }
}

void PipeLevel::FindTerminals() {
  for (const Point2Int cell : _partsGrid.Cells()) {
    const Ref<PipePart> tile = _partsGrid.Item(cell);
    if (tile && tile->PipeType() == PipePartType::Start) _startPoint = cell;
    if (tile && tile->PipeType() == PipePartType::End) _endPoints.push_back(cell);
  }
}

void PipeLevel::CheckLevelDone() {
  // Everything but the start goes dark first, or wires cut off by the last turn would stay lit.
  for (const Ref<PipePart>& tile : _partsGrid.NotNullItems()) tile->SetLit(tile->PipeType() == PipePartType::Start);
  const auto isLit = [this](Point2Int cell) { return _partsGrid.Item(cell)->IsLit(); };
  // SpreadCurrent has to come first, since it sets the lights that `isLit` reads. A loose end
  // fails the level even when all the ends are lit.
  if (!SpreadCurrent() || !std::ranges::all_of(_endPoints, isLit)) return;
  // The solved level stops taking clicks before its completion is reported.
  _canvasGroup->SetBlocksRaycasts(false);
  _onComplete();
}

bool PipeLevel::SpreadCurrent() {
  bool isClosed = true;
  // The queue is also the record of visited cells: entries are never removed, only passed by
  // `next`, so loops in the wiring end.
  auto checkQueue = CacheList<Point2Int>::Get();
  checkQueue.push_back(_startPoint);
  for (size_t next = 0; next < checkQueue.size(); ++next) {
    const Point2Int cell = checkQueue[next];
    for (const PipePart::PipeConnection side : _partsGrid.Item(cell)->CurrentConnections()) {
      const Point2Int neighbour = cell + kConnections.at(static_cast<size_t>(side));
      // Both tiles must open towards each other: a wire leaving to the Right needs a neighbour
      // open to the Left.
      if (!IsOpenTo(_partsGrid.Item(neighbour), PipePart::Opposite(side))) {
        // The flood goes on after a loose end, so that the other branches still light up.
        isClosed = false;
      } else if (std::ranges::count(checkQueue, neighbour) == 0) {
        _partsGrid.Item(neighbour)->SetLit(true);
        checkQueue.push_back(neighbour);
      }
    }
  }
  return isClosed;
}

void PipeLevel::Describe(Fields& fields) {
  fields("_canvasGroup", _canvasGroup);
  fields("_partsParent", _partsParent);
  fields("_levelSize", _levelSize);
  fields("_rndParts", _rndParts);
  fields("_levelPath", _levelPath);
  // CreateGrid divides by the width, so zero must not get through.
  fields.Require(_levelSize.x > 0 && _levelSize.y > 0, "_levelSize must be at least [1, 1]");
}

}  // namespace lk
