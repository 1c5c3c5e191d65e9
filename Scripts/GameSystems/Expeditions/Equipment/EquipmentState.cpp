/*
 * Turns the equipment presets of a new game into save entries and ties both to their stored
 * fields.
 */
#include "Scripts/GameSystems/Expeditions/Equipment/EquipmentState.h"

#include "Engine/Serialization/Codecs.h"

namespace lk {

void EquipmentState::Describe(Fields& fields) {
  AssetState::Describe(fields);
  fields("IsWasBuy", IsWasBuy);
  fields("IsActive", IsActive);
}

// Shop leaves both flags false, Storage sets only IsWasBuy and Equipped sets both, so a preset
// never yields something worn but not owned.
std::shared_ptr<EquipmentState> EquipmentPreset::ToState() const {
  auto state = std::make_shared<EquipmentState>(_equipment);
  state->IsWasBuy = _equipmentState != State::Shop;
  state->IsActive = _equipmentState == State::Equipped;
  return state;
}

void EquipmentPreset::Describe(Fields& fields) {
  fields("_equipment", _equipment);
  fields("_equipmentState", _equipmentState);
  fields.Require(!_equipment.IsEmpty(), "names no equipment");
}

}  // namespace lk
