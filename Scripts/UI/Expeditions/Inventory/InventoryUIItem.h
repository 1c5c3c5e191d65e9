#pragma once

#include <memory>

#include "Engine/Assets/Asset.h"
#include "Engine/Core/Callback.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Vec2.h"
#include "Engine/UI/PointerEvent.h"
#include "Scripts/Framework/Pools/PoolableMono.h"
#include "Scripts/GameSystems/Expeditions/Loot/LootItem.h"

namespace lk {

class Image;
class InventoryTab;
class Label;
class SceneObject;
class Sprite;
class UIRect;

/// The view of one item in a grid. Its object stands at the centre of the item's pivot cell.
class InventoryUIItem final : public PoolableMono, public IHoverHandler, public IPressHandler, public IDragHandler {
 public:
  void Fill(std::shared_ptr<LootItemState> state, Ref<InventoryTab> tab);
  void Clear() override;

  const std::shared_ptr<LootItemState>& State() const { return _state; }
  Ref<InventoryTab> Tab() const { return _tab; }
  bool IsDragging() const { return _isDragging; }
  void SetSelected(bool value);
  /// An item that fails the test cannot be dragged.
  void UpdateInteraction(const Callback<bool(const LootItemState&)>& test);
  void UpdateRotation();
  /// Leaves its grid for the one that takes it, which may be the same.
  void IsCatch(Ref<InventoryTab> newTab);

  void OnPointerEnter(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;
  bool AcceptsDrag(const PointerEvent& /*event*/) const override { return _isInteractable; }
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

  void Describe(Fields& fields) override;

 private:
  void UpdateView();

  Ref<Image> _questIcon;
  Ref<Image> _selected;
  /// The only part that takes the pointer.
  Ref<Image> _image;
  /// Stand in for the picture of an item that has none.
  Asset<Sprite> _baseSprite;
  Asset<Sprite> _disabledBaseSprite;
  Ref<Label> _name;
  Ref<UIRect> _view;
  int _unitSize = 100;

  std::shared_ptr<LootItemState> _state;
  Ref<InventoryTab> _tab;
  Vec2 _startPos;
  Ref<SceneObject> _baseParent;
  /// How the item lies in its grid.
  ItemRotation _baseRotation = ItemRotation::Horizontal;
  bool _isDragging = false;
  bool _isCatch = false;
  bool _isInteractable = true;
};

}  // namespace lk
