/*
 * Lays shaped items out on a grid of cells and keeps three things in step: the caller's list, the
 * cell map and the pooled views. Each cell an item covers refers to the same view, and the item's
 * state stores its pivot and rotation. Fill builds all this from the list. A move goes through
 * AddItem, which has the view leave its old grid by way of RemoveItem before it is inserted here.
 */
#include "Scripts/UI/Expeditions/Inventory/InventoryTab.h"

#include <algorithm>
#include <utility>

#include "Engine/Core/Clock.h"
#include "Engine/Core/EnumNames.h"
#include "Engine/Core/Format.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Math.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Serialization/Codecs.h"
#include "Engine/UI/UIRect.h"
#include "Scripts/Framework/Pools/PoolableMono.h"
#include "Scripts/Framework/UI/UIRoot.h"
#include "Scripts/GameSystems/Expeditions/Model/PlayerState.h"
#include "Scripts/UI/Expeditions/Inventory/InventoryUIItem.h"
#include "Scripts/UI/Expeditions/Inventory/ItemInfo.h"

namespace lk {

void InventoryTab::Fill(std::optional<InventoryTabData> data) {
  Clear();
  Owner().SetActive(data.has_value());
  if (!data) return;
  _data = std::move(*data);
  // A missing list becomes an empty one, so the code below can use it without a null test.
  if (!_data.Items) _data.Items = std::make_shared<LootList>();
  InitField();
  if (_data.IsAutoPosition) {
    AutoFillGrid();
  } else {
    FillGrid();
  }
}

void InventoryTab::Clear() {
  _info->Clear();
  _data = {};
  // The cell map is what leads to the views, so they are returned before it is reset. UniqItems
  // matters because an item of several cells would otherwise be returned several times.
  for (const Ref<InventoryUIItem>& view : _grid.UniqItems()) view->Return();
  _grid = {};
  _cells.Clear();
}

void InventoryTab::InitField() {
  constexpr int kMaxSide = PlayerState::PlayerStats::kMaxInventorySide;
  _grid = {std::clamp(_data.SizeX, 0, kMaxSide), std::clamp(_data.SizeY, 0, kMaxSide)};
  _gridTransform->SetSize(_padding * 2 + ToVec2(_grid.Size()) * static_cast<float>(_cellSize));
  for (int cell = 0; cell < _grid.TotalCount(); ++cell) {
    // Cells are numbered along the rows: in a grid 4 wide, cell 6 is x = 6 % 4 = 2, y = 6 / 4 = 1.
    UIRect::Of(_cells.AddItem()->Owner())
        .SetAnchoredPosition(GetPosByIndex({cell % _grid.Size().x, cell / _grid.Size().x}));
  }
}

void InventoryTab::AutoFillGrid() {
  // Items are placed in list order, each around those before it, so an early item can take the
  // room of a later one. The rotation and pivot found overwrite the stored ones.
  for (const auto& state : *_data.Items) {
    const std::optional<Place> place = TryFindPivot(state->Size());
    if (!place) continue;
    state->SetRotation(place->Rotation);
    PlaceItemTo(place->Pivot, state);
  }
}

void InventoryTab::FillGrid() {
  for (const auto& state : *_data.Items) {
    // Of two items stored on the same cell the first in the list is shown and the second is
    // logged.
    if (IsCanInsert(state->Position(), state->Size(), state->Rotation())) {
      PlaceItemTo(state->Position(), state);
    } else {
      Log::Error(Format("Can't place {0} in {1} with rotate {2}", state->AssetGUID(), state->Position().ToString(),
                        EnumName(state->Rotation())));
    }
  }
}

// In a grid 3 wide and 2 high, an item of size 1x3 needs three rows and fails as it is; turned, it
// covers (0,1), (1,1) and (2,1), so its pivot is (0,1).
std::optional<InventoryTab::Place> InventoryTab::TryFindPivot(Vec2Int size) const {
  const std::optional<Place> place = TryFindSlotForItem(size, ItemRotation::Horizontal);
  return place ? place : TryFindSlotForItem(size, ItemRotation::Vertical);
}

std::optional<InventoryTab::Place> InventoryTab::TryFindSlotForItem(Vec2Int size, ItemRotation rotation) const {
  for (int y = _grid.Size().y - 1; y >= 0; --y) {
    for (int x = 0; x < _grid.Size().x; ++x) {
      if (IsCanInsert({x, y}, size, rotation)) return Place{{x, y}, rotation};
    }
  }
  return std::nullopt;
}

bool InventoryTab::IsCanInsert(Point2Int pivot, Vec2Int size, ItemRotation rotation, Ref<InventoryUIItem> moved) const {
  const auto isFree = [&](Point2Int cell) {
    return _grid.InBound(cell) && (!_grid.Item(cell) || _grid.Item(cell) == moved);
  };
  // The pivot is tested on its own because an item of zero size has no cells, and all_of passes on
  // an empty list.
  return _grid.InBound(pivot) && std::ranges::all_of(GetItemCells(pivot, size, rotation), isFree);
}

// Rows go down from the pivot. With pivot (1,2) and size 2x1 the cells are (1,2) and (2,2);
// turned, they are (1,2) and (1,1).
std::vector<Point2Int> InventoryTab::GetItemCells(Point2Int pivot, Vec2Int size, ItemRotation rotation) {
  if (rotation == ItemRotation::Vertical) std::swap(size.x, size.y);
  std::vector<Point2Int> cells;
  for (int column = 0; column < size.x; ++column) {
    for (int row = 0; row < size.y; ++row) cells.push_back(pivot + Point2Int(column, -row));
  }
  return cells;
}

void InventoryTab::PlaceItemTo(Point2Int pivot, const std::shared_ptr<LootItemState>& state) {
  const Ref<InventoryUIItem> view = MonoPoolExtention::Get(_origin);
  view->Fill(state, this);
  Insert(pivot, view);
}

void InventoryTab::Insert(Point2Int pivot, Ref<InventoryUIItem> view) {
  LootItemState& state = *view->State();
  state.SetPosition(pivot);
  for (const Point2Int cell : GetItemCells(pivot, state.Size(), state.Rotation())) _grid.SetItem(cell, view);
  UpdatePosByIndex(*view);
}

void InventoryTab::UpdatePosByIndex(const InventoryUIItem& view) const {
  view.Owner().SetParent(_itemsContent->Owner());
  UIRect::Of(view.Owner()).SetAnchoredPosition(GetPosByIndex(view.State()->Position()));
}

// With a cell size of 100, cell (2,1) has its centre at (250,150).
Vec2 InventoryTab::GetPosByIndex(Point2Int point) const {
  return (ToVec2(point) + Vec2{0.5f, 0.5f}) * static_cast<float>(_cellSize);
}

void InventoryTab::AddItem(Ref<InventoryUIItem> view, Point2Int pivot) {
  const std::shared_ptr<LootItemState> state = view->State();
  const bool isNew = view->Tab() != this;
  // A shop refuses its own goods and takes others' without looking for room. An ordinary grid
  // needs room, but the item's present cells count as free, so it can shift by one cell over
  // itself.
  if (_data.IsShop ? !isNew : !IsCanInsert(pivot, state->Size(), state->Rotation(), view)) return;
  // Must come before Insert. The old grid finds the cells to clear by the stored position, which
  // Insert overwrites, and in a move within one grid a later removal would wipe cells just filled
  // and drop the list entry just added.
  view->IsCatch(this);
  if (_data.IsShop) {
    view->Return();
  } else {
    Insert(pivot, view);
    _data.Items->push_back(state);
  }
  if (isNew) _data.OnCatch(state);
}

void InventoryTab::RemoveItem(Ref<InventoryUIItem> view, ItemRotation rotation) {
  const std::shared_ptr<LootItemState> state = view->State();
  HideInfo(*state);
  for (const Point2Int cell : GetItemCells(state->Position(), state->Size(), rotation)) _grid.SetItem(cell, nullptr);
  std::erase(*_data.Items, state);
  if (!_data.IsShop) return;
  // The shop gets a fresh state of the same asset in the same place, so the sold item's state can
  // change without touching the goods on show.
  const auto& restocked = _data.Items->emplace_back(std::make_shared<LootItemState>(state->GetAsset()));
  restocked->SetRotation(rotation);
  PlaceItemTo(state->Position(), restocked);
}

void InventoryTab::OnDrop(const PointerEvent& event) {
  const auto view = event.dragged ? event.dragged->GetComponent<InventoryUIItem>() : nullptr;
  if (!view || !view->IsDragging()) return;
  const Vec2 cell = _itemsContent->ScreenToLocal(event.position) / static_cast<float>(_cellSize);
  // The dragged object's centre is at the pointer, so the cell under the pointer becomes the
  // pivot: 250 / 100 = 2.5, and 2.5 - 1 rounds up to 2. A point on the border at 200 gives 1, the
  // lower cell.
  AddItem(view, {CeilToInt(cell.x - 1), CeilToInt(cell.y - 1)});
}

void InventoryTab::OnClick(Ref<InventoryUIItem> view) {
  // The first click of a pair has already run as a single click. The starting value of _lastClick
  // keeps a click at time 0 single, since 0 - (-0.3) is not below 0.3.
  if (_data.OnDoubleClick && Clock::Now() - _lastClick < kDoubleClickDelay) {
    _data.OnDoubleClick(view);
    return;
  }
  _lastClick = Clock::Now();
  if (!_data.OnClick) return;
  _data.OnClick(view);
  for (const Ref<InventoryUIItem>& other : _grid.NotNullItems()) other->SetSelected(other == view);
}

void InventoryTab::OnPointerEnter(const InventoryUIItem& view) { _info->ShowInfo(view.State()); }

void InventoryTab::OnPointerExit(const InventoryUIItem& view) { HideInfo(*view.State()); }

void InventoryTab::HideInfo(const LootItemState& state) { _info->HideInfo(state); }

void InventoryTab::UpdateInteraction(const Callback<bool(const LootItemState&)>& test) {
  for (const Ref<InventoryUIItem>& view : _grid.UniqItems()) view->UpdateInteraction(test);
}

void InventoryTab::ResetSelected() {
  for (const Ref<InventoryUIItem>& view : _grid.NotNullItems()) view->SetSelected(false);
}

void InventoryTab::Describe(Fields& fields) {
  fields("_origin", _origin);
  fields("_info", _info);
  fields("_cellSize", _cellSize);
  fields("_padding", _padding);
  fields("_gridTransform", _gridTransform);
  fields("_itemsContent", _itemsContent);
  fields("_cellOrigin", _cellOrigin);
  fields("_cellsContent", _cellsContent);
}

}  // namespace lk
