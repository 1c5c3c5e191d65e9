/*
 * Computes the cap of a buff's counter and names the serialized fields of a buff asset and of a
 * stored buff reference.
 */
#include "Scripts/GameSystems/Expeditions/Battle/Buffs/BuffSettings.h"

#include "Engine/Core/UnknownValue.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Serialization/Fields.h"
#include "Scripts/Framework/Values/ValueContainer.h"
#include "Scripts/GameSystems/Expeditions/Battle/Buffs/BuffTriggers.h"

namespace lk {

int BuffSettings::MaxCount(ValueContainer& container) const {
  switch (_counterLogic) {
    case CounterLogic::Single:
      return 1;
    case CounterLogic::Counter:
      return _maxCount;
    // The shared value is read on each call, so the cap may differ between two calls; a count set
    // earlier is clamped again only at the next `CreatureBuff::SetCount`.
    case CounterLogic::Scriptable:
      return container.GetData(_scriptableMaxCount).Value();
  }
  ThrowUnknown(_counterLogic);
}

void BuffSettings::Describe(Fields& fields) {
  LocalizableSO::Describe(fields);
  fields("_icon", _icon);
  fields("_nameKey", _nameKey);
  fields("_descriptionKey", _descriptionKey);
  fields("_hideInWidget", _hideInWidget);
  fields("_hudWidget", _hudWidget);
  fields("_buffType", _buffType);
  fields("_slot", _slot);
  fields("_counterLogic", _counterLogic);
  fields("_maxCount", _maxCount);
  fields("_scriptableMaxCount", _scriptableMaxCount);
  fields("_turnLogic", _turnLogic);
  fields("_changeCount", _changeCount);
  // Matters only with `TurnLogic::Change`. With a counter at 2 and a `_changeCount` of -1,
  // `Counter` ends the buff at the second round start.
  fields("_breakLogic", _breakLogic);
  fields("_onActiveEffect", _onActiveEffect);
  fields("_trigger", _trigger);
  fields("_values", _values);
}

void BuffSettingsState::Describe(Fields& fields) {
  AssetState::Describe(fields);
  fields("_count", _count);
}

}  // namespace lk
