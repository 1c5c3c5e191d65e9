#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Core/Callback.h"
#include "Engine/Core/Ref.h"
#include "Engine/Scene/Component.h"
#include "Scripts/GameSystems/Expeditions/Equipment/PlayerEquipment.h"
#include "Scripts/UI/Expeditions/Prepare/EquipmentFace.h"

namespace lk {

class DecorationButton;
class LocCore;

/// The button of one kind of equipment, showing what is worn there.
class EquipmentSlotItem final : public Component {
 public:
  using OnClick = Callback<void(Ref<EquipmentSlotItem>)>;

  EquipmentSlot Slot() const { return _slot; }
  /// Without a piece it shows the slot's name.
  void Equip(const LocCore& locCore, const Asset<PlayerEquipment>& piece, bool interactable, OnClick onClick);

  void Describe(Fields& fields) override;

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnButtonClick() { _onClick(this); }

  EquipmentSlot _slot{};
  Ref<DecorationButton> _button;
  EquipmentFace _face;

  OnClick _onClick;
};

}  // namespace lk
