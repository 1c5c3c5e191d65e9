#pragma once

#include "Scripts/Cores/Data/AssetState.h"
#include "Scripts/Cores/Data/LocalizableSO.h"
#include "Scripts/Cores/Game/IGameAction.h"
#include "Scripts/Cores/Game/SafeExtensions.h"
#include "Scripts/Cores/Resources/ItemSettings.h"
#include "Scripts/Framework/Grids/Point2Int.h"

namespace lk {

struct ResourcePair {
  void Describe(Fields& fields);

  Asset<ItemSettings> Item;
  int Count = 0;
};

/// A find that takes a rectangle of cells in the inventory and turns into resources at home.
class LootItem final : public LocalizableSO {
 public:
  Vec2Int Size() const { return _size; }
  const std::vector<ResourcePair>& Cost() const { return _cost; }
  const Authored<ILootAction>& ConvertActions() const { return _convertActions; }
  const Asset<Sprite>& Icon() const { return _icon; }
  const std::string& Name() const { return _name; }
  const std::string& Description() const { return _description; }
  bool IsQuestItem() const { return _isQuestItem; }

  std::string_view LocalizationPackName() const override { return "planets.csv"; }
  void Describe(Fields& fields) override;

 private:
  Vec2Int _size{1, 1};
  std::vector<ResourcePair> _cost;
  Authored<ILootAction> _convertActions;
  Asset<Sprite> _icon;
  std::string _name;
  std::string _description;
  bool _isQuestItem = false;
};

enum class ItemRotation { Horizontal, Vertical };

/// One carried or offered item and where it lies in its grid.
class LootItemState final : public AssetState<LootItem> {
 public:
  using AssetState::AssetState;

  /// The top-left cell.
  Point2Int Position() const { return _position; }
  void SetPosition(Point2Int position) { _position = position; }
  Vec2Int Size() const { return GetAsset()->Size(); }
  /// An item of one cell always lies horizontally.
  ItemRotation Rotation() const { return Size().x > 1 || Size().y > 1 ? _rotation : ItemRotation::Horizontal; }
  void SetRotation(ItemRotation rotation) { _rotation = rotation; }

  void Describe(Fields& fields) override;

 private:
  Point2Int _position;
  ItemRotation _rotation = ItemRotation::Horizontal;
};

}  // namespace lk
