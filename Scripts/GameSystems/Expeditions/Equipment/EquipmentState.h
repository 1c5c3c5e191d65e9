#pragma once

#include <memory>

#include "Engine/Assets/Asset.h"
#include "Scripts/Cores/Data/AssetState.h"
#include "Scripts/GameSystems/Expeditions/Equipment/PlayerEquipment.h"

namespace lk {

/// A piece of equipment that the save knows of.
class EquipmentState final : public AssetState<PlayerEquipment> {
 public:
  using AssetState::AssetState;

  void Describe(Fields& fields) override;

  /// Owned; until then it is only on offer in the shop.
  bool IsWasBuy = false;
  /// Worn on the next run.
  bool IsActive = false;
};

/// A piece of equipment that a new game starts with.
struct EquipmentPreset {
  enum class State { Shop, Storage, Equipped };

  std::shared_ptr<EquipmentState> ToState() const;
  void Describe(Fields& fields);

  Asset<PlayerEquipment> _equipment;
  State _equipmentState = State::Shop;
};

}  // namespace lk
