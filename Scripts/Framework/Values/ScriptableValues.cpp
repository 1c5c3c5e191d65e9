/*
 * Connects value assets to the data that each owner keeps for them. An asset holds the authored
 * start settings, and its `CreateData` copies them into a fresh data object the first time a
 * container asks.
 */
#include "Scripts/Framework/Values/ScriptableValues.h"

#include "Scripts/Framework/Values/ValueContainer.h"

namespace lk {

void AScriptableValue::Describe(Fields& fields) {
  fields("_debugName", _debugName);
  fields("_comment", _comment);
}

ValueData& AScriptableValue::DataIn(ValueContainer& owner) const {
  // Looking up a new key leaves a null pointer in the map, which the next line fills. The
  // reference lets that assignment land in the map itself.
  std::unique_ptr<ValueData>& data = owner._dataCache[Lifetime()];
  if (!data) data = CreateData();
  return *data;
}

std::unique_ptr<ValueData> ScriptableBoolValue::CreateData() const { return std::make_unique<BoolData>(_startValue); }

void ScriptableBoolValue::Describe(Fields& fields) {
  AScriptableValue::Describe(fields);
  fields("_startValue", _startValue);
}

std::unique_ptr<ValueData> ScriptableFloatValue::CreateData() const { return std::make_unique<FloatData>(_startValue); }

void ScriptableFloatValue::Describe(Fields& fields) {
  AScriptableValue::Describe(fields);
  fields("_startValue", _startValue);
}

// The border has an effect only with `_withClamp`: with bounds 0 and 10, a start of 12 reads as
// 10, while `CalculatedValue` still gives 12.
std::unique_ptr<ValueData> ScriptableIntValue::CreateData() const {
  return std::make_unique<IntData>(_startValue, _withClamp, _clampBorder);
}

void ScriptableIntValue::Describe(Fields& fields) {
  AScriptableValue::Describe(fields);
  fields("_startValue", _startValue);
  fields("_withClamp", _withClamp);
  fields("_clampBorder", _clampBorder);
}

}  // namespace lk
