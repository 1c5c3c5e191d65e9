#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "Engine/Assets/Asset.h"
#include "Engine/Core/Callback.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Vec2.h"
#include "Engine/UI/PointerEvent.h"
#include "Scripts/Framework/Grids/GridT.h"
#include "Scripts/Framework/Grids/Point2Int.h"
#include "Scripts/Framework/PartSystem/AMonoPart.h"
#include "Scripts/GameSystems/Expeditions/Loot/LootItem.h"
#include "Scripts/UI/Expeditions/Inventory/InventoryTabData.h"
#include "Scripts/UI/Lists/PoolableItemView.h"

namespace lk {

class InventoryUIItem;
class ItemInfo;
class MonoPooledObject;
class UIRect;
class UIRoot;

/// A grid of shaped items, with row 0 at the bottom. An item's pivot is its top-left cell. The grid shows and edits
/// its caller's list from Fill until Clear; an item that has no place stays in the list, unseen.
class InventoryTab final : public AMonoPart<UIRoot>, public IDropHandler {
 public:
  static constexpr double kDoubleClickDelay = 0.3;

  struct Place {
    Point2Int Pivot;
    ItemRotation Rotation = ItemRotation::Horizontal;
  };

  /// Without data the grid is hidden.
  void Fill(std::optional<InventoryTabData> data);
  void Clear();

  /// The highest free place, then the leftmost; the item is turned only when it fits nowhere as it is.
  std::optional<Place> TryFindPivot(Vec2Int size) const;
  /// The cells of `moved` count as free.
  bool IsCanInsert(Point2Int pivot, Vec2Int size, ItemRotation rotation, Ref<InventoryUIItem> moved = {}) const;
  /// Takes the view from wherever it lies, unless there is no room at the pivot.
  void AddItem(Ref<InventoryUIItem> view, Point2Int pivot);
  /// `rotation` is how the item lay in this grid.
  void RemoveItem(Ref<InventoryUIItem> view, ItemRotation rotation);
  /// The centre of a cell in the items' area.
  Vec2 GetPosByIndex(Point2Int point) const;

  void UpdateInteraction(const Callback<bool(const LootItemState&)>& test);
  void ResetSelected();
  void HideInfo(const LootItemState& state);

  void OnClick(Ref<InventoryUIItem> view);
  void OnPointerEnter(const InventoryUIItem& view);
  void OnPointerExit(const InventoryUIItem& view);
  void OnDrop(const PointerEvent& event) override;

  void Describe(Fields& fields) override;

 private:
  static std::vector<Point2Int> GetItemCells(Point2Int pivot, Vec2Int size, ItemRotation rotation);

  void OnAwake() override { _cells = {_cellsContent, _cellOrigin}; }
  void InitField();
  void AutoFillGrid();
  void FillGrid();
  std::optional<Place> TryFindSlotForItem(Vec2Int size, ItemRotation rotation) const;
  void PlaceItemTo(Point2Int pivot, const std::shared_ptr<LootItemState>& state);
  void Insert(Point2Int pivot, Ref<InventoryUIItem> view);
  void UpdatePosByIndex(const InventoryUIItem& view) const;

  Template<InventoryUIItem> _origin;
  Ref<ItemInfo> _info;
  int _cellSize = 100;
  Vec2 _padding{10, 10};
  Ref<UIRect> _gridTransform;
  /// Its pivot is the outer corner of cell (0, 0).
  Ref<UIRect> _itemsContent;
  /// The picture of an empty cell, and where those go.
  Template<MonoPooledObject> _cellOrigin;
  Ref<UIRect> _cellsContent;

  InventoryTabData _data;
  GridT<Ref<InventoryUIItem>> _grid;
  PoolableItemView<MonoPooledObject> _cells;
  double _lastClick = -kDoubleClickDelay;
};

}  // namespace lk
