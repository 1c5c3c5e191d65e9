/*
 * Shows the piece worn in one slot, or the slot's name when there is none, and passes clicks on to
 * the callback from the latest Equip. The button is listened to only between OnEnabled and
 * OnDisabled.
 */
#include "Scripts/UI/Expeditions/Prepare/EquipmentSlotItem.h"

#include <utility>

#include "Engine/Core/EnumNames.h"
#include "Engine/Core/Format.h"
#include "Engine/Serialization/Codecs.h"
#include "Scripts/Cores/Localization/LocCore.h"
#include "Scripts/Framework/UI/DecorationButton.h"

namespace lk {

void EquipmentSlotItem::Equip(const LocCore& locCore, const Asset<PlayerEquipment>& piece, bool interactable,
                              OnClick onClick) {
  _button->SetInteractable(interactable);
  _onClick = std::move(onClick);
  if (piece) {
    _face.Show(locCore, *piece);
  } else {
    // The localization key contains the enum value's name, so renaming a value of EquipmentSlot
    // also changes the key.
    _face.ShowEmpty(locCore.GetLoc(Format("slot_{}", EnumName(_slot))));
  }
}

void EquipmentSlotItem::OnEnabled() { _button->AddListener(this, &EquipmentSlotItem::OnButtonClick); }

void EquipmentSlotItem::OnDisabled() { _button->RemoveListeners(this); }

void EquipmentSlotItem::Describe(Fields& fields) {
  fields("_slot", _slot);
  fields("_button", _button);
  _face.Describe(fields);
}

}  // namespace lk
