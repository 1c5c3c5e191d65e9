/*
 * Shows a tooltip for one item at a time, with a second, pinned item to fall back on. ShowInfo
 * fills in the texts and starts a countdown, and Tick makes the object visible when it runs out.
 * Hiding the shown item brings the pinned one back through the same path.
 */
#include "Scripts/UI/Expeditions/Inventory/ItemInfo.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/Serialization/Codecs.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/UIRect.h"
#include "Scripts/Cores/Localization/LocShortcuts.h"
#include "Scripts/Cores/Updatable/UpdateCore.h"
#include "Scripts/Framework/UI/UIRoot.h"
#include "Scripts/GameSystems/Expeditions/Loot/LootItem.h"
#include "Scripts/UI/Match3/ItemResultUI.h"

namespace lk {

void ItemInfo::ShowInfo(Ref<LootItemState> state) {
  _state = state;
  const LootItem& item = *state->GetAsset();
  _nameField->SetText(LocShortcuts::GetLoc(Origin(), item.Name()));
  _description->SetText(LocShortcuts::GetLoc(Origin(), item.Description()));
  _view.Clear();
  for (const ResourcePair& pair : item.Cost()) _view.AddItem()->Fill(pair.Item, pair.Count);
  _costParent->Owner().SetActive(_view.Count() > 0);
  _delayLeft = _delay;
  UpdateCore::Add(this);
}

void ItemInfo::Tick(float delta) {
  // With a delay of 0.35 and ticks of 0.1 the tooltip appears on the fourth tick, when -0.05 is
  // left.
  _delayLeft -= delta;
  if (_delayLeft > 0) return;
  Owner().SetActive(true);
  UpdateCore::Remove(this);
}

void ItemInfo::HideInfo(const LootItemState& state) {
  if (_state.Get() != &state) return;
  // Clear drops the pin too, so it is saved first and set again after.
  const Ref<LootItemState> pinned = _fixed;
  Clear();
  if (pinned) FixInfo(pinned);
}

void ItemInfo::FixInfo(Ref<LootItemState> state) {
  _fixed = state;
  if (!_state) ShowInfo(state);
}

void ItemInfo::Clear() {
  _view.Clear();
  _state = nullptr;
  _fixed = nullptr;
  Owner().SetActive(false);
  // Stops a countdown still under way, which would otherwise show the tooltip after it was
  // cleared.
  UpdateCore::Remove(this);
}

void ItemInfo::Describe(Fields& fields) {
  fields("_nameField", _nameField);
  fields("_description", _description);
  fields("_costParent", _costParent);
  fields("_itemOrigin", _itemOrigin);
  fields("_delay", _delay);
}

}  // namespace lk
