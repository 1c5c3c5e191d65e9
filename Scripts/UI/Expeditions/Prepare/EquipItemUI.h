#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Core/Ref.h"
#include "Scripts/Cores/Localization/LocCore.h"
#include "Scripts/GameSystems/Expeditions/Equipment/EquipmentState.h"
#include "Scripts/GameSystems/Expeditions/Equipment/PlayerEquipment.h"
#include "Scripts/UI/Expeditions/Prepare/EquipmentFace.h"
#include "Scripts/UI/Lists/SelectItemModule.h"
#include "Scripts/UI/Lists/SelectedUIItem.h"

namespace lk {

/// A piece of equipment together with the texts to show it in.
struct EquipItemInfo {
  const Asset<PlayerEquipment>& Item() const { return State->GetAsset(); }
  /// Whether the piece is worn.
  bool IsSelected() const { return State->IsActive; }

  Ref<lk::LocCore> LocCore;
  Ref<EquipmentState> State;
};

/// A piece of equipment in a list.
class EquipItemUI final : public SelectedUIItem<EquipItemUI, EquipItemInfo> {
 public:
  void Describe(Fields& fields) override {
    SelectedUIItem::Describe(fields);
    _face.Describe(fields);
  }

 private:
  void Fill() override { _face.Show(*Item().LocCore, *Item().Item()); }

  EquipmentFace _face;
};

using EquipmentList = SelectItemModule<EquipItemUI, EquipItemInfo>;

}  // namespace lk
