/*
 * Draws one item and carries it while it is dragged. During a drag the object hangs under the
 * canvas, but its grid still counts the old cells as taken. A grid that accepts the drop calls
 * IsCatch, which removes the item from its old grid; if none did, OnEndDrag puts the view back
 * where it started.
 */
#include "Scripts/UI/Expeditions/Inventory/InventoryUIItem.h"

#include <utility>

#include "Engine/Graphics/Sprite.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Serialization/Codecs.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/UIRect.h"
#include "Scripts/Cores/Localization/LocCore.h"
#include "Scripts/UI/Expeditions/Inventory/InventoryTab.h"

namespace lk {

void InventoryUIItem::Fill(std::shared_ptr<LootItemState> state, Ref<InventoryTab> tab) {
  _state = std::move(state);
  _tab = tab;
  _baseRotation = _state->Rotation();
  _isInteractable = true;
  // The size is that of the unturned item; UpdateRotation turns the whole picture afterwards.
  _view->SetSize(ToVec2(_state->Size()) * static_cast<float>(_unitSize));
  UpdateView();
  UpdateRotation();
}

void InventoryUIItem::Clear() {
  SetSelected(false);
  // A view can be cleared in the middle of a drag, when a shop takes it, and raycasts are off
  // then. The next user of the pooled view needs them on.
  _image->SetBlocksRaycasts(true);
  _isDragging = false;
  _isCatch = false;
  _state = nullptr;
  _tab = nullptr;
  _baseParent = nullptr;
}

void InventoryUIItem::SetSelected(bool value) { _selected->SetComponentEnabled(value); }

void InventoryUIItem::UpdateInteraction(const Callback<bool(const LootItemState&)>& test) {
  _isInteractable = _state && test(*_state);
  if (_state) UpdateView();
}

void InventoryUIItem::UpdateView() {
  const LootItem& item = *_state->GetAsset();
  const Asset<Sprite>& standIn = _isInteractable ? _baseSprite : _disabledBaseSprite;
  _questIcon->SetComponentEnabled(item.IsQuestItem());
  _image->SetSprite(item.Icon() ? item.Icon() : standIn);
  _name->SetText(item.Icon() ? "" : LocCore::Current()->GetLoc(item.Name()));
}

void InventoryUIItem::UpdateRotation() {
  const bool isTurned = _state->Rotation() == ItemRotation::Vertical;
  // For a 2x1 item half a cell is (0.25, 0.5), so the pivot is (0.25, 0.5) unturned and (0.75,
  // 0.5) turned. Max keeps a zero size from dividing by zero.
  const Vec2 halfCell = Vec2{0.5f, 0.5f} / Max(ToVec2(_state->Size()), {1, 1});
  // A quarter turn to the left brings the picture's top-right cell to the top left.
  _view->SetPivot({isTurned ? 1 - halfCell.x : halfCell.x, 1 - halfCell.y});
  _view->Owner().SetLocalRotation(isTurned ? 90 : 0);
  _view->SetAnchoredPosition({});
}

void InventoryUIItem::IsCatch(Ref<InventoryTab> newTab) {
  _isCatch = true;
  // The state may have been turned already for its new place, so the cells to free are found by
  // the rotation it had in the old grid.
  if (_tab) _tab->RemoveItem(this, _baseRotation);
  _baseRotation = _state->Rotation();
  _tab = newTab;
}

void InventoryUIItem::OnPointerEnter(const PointerEvent& /*event*/) {
  if (_tab) _tab->OnPointerEnter(*this);
}

void InventoryUIItem::OnPointerExit(const PointerEvent& /*event*/) {
  if (_tab) _tab->OnPointerExit(*this);
}

void InventoryUIItem::OnPointerClick(const PointerEvent& /*event*/) {
  if (_tab && !_isDragging) _tab->OnClick(this);
}

void InventoryUIItem::OnBeginDrag(const PointerEvent& /*event*/) {
  _isDragging = true;
  _isCatch = false;
  // The picture would otherwise catch the pointer itself and hide the grid beneath it from the
  // drop.
  _image->SetBlocksRaycasts(false);
  // Position and parent are saved before the move to the canvas, since the position is relative to
  // the parent.
  _startPos = UIRect::Of(Owner()).AnchoredPosition();
  _baseParent = Owner().Parent();
  Owner().SetParent(Owner().GetComponentInParent<Canvas>()->Owner(), Placement::KeepWorld);
}

void InventoryUIItem::OnDrag(const PointerEvent& event) {
  if (_isDragging) Owner().SetLocalPosition(UIRect::Of(*Owner().Parent()).ScreenToLocal(event.position));
}

void InventoryUIItem::OnEndDrag(const PointerEvent& /*event*/) {
  // Clear may have ended the drag already; then there is no old place to go back to.
  if (!std::exchange(_isDragging, false)) return;
  _image->SetBlocksRaycasts(true);
  if (_isCatch) return;
  Owner().SetParent(_baseParent);
  UIRect::Of(Owner()).SetAnchoredPosition(_startPos);
}

void InventoryUIItem::Describe(Fields& fields) {
  fields("_questIcon", _questIcon);
  fields("_selected", _selected);
  fields("_image", _image);
  fields("_baseSprite", _baseSprite);
  fields("_disabledBaseSprite", _disabledBaseSprite);
  fields("_name", _name);
  fields("_view", _view);
  fields("_unitSize", _unitSize);
}

}  // namespace lk
