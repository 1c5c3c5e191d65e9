/*
 * Keeps the two tallies behind a shared flag. Permanent and timed changes both pass through
 * `Change`, which takes a step of 1 to apply and -1 to cancel, and reports whether the value names
 * a tally at all.
 */
#include "Scripts/Framework/Values/BoolCounter.h"

#include <stdexcept>

#include "Engine/Core/Format.h"
#include "Engine/Serialization/Fields.h"

namespace lk {

void BoolCounter::Cancel(BoolCounterValue value) {
  if (!Change(value, -1)) throw std::out_of_range(Format("{} = {}", "value", static_cast<int>(value)));
}

void BoolCounter::ApplyTemporary(BoolCounterValue value, float duration) {
  // `None` touches no tally, so it is not queued either; `Tick` would otherwise pass it to
  // `Cancel`, which throws for it.
  if (Change(value, 1)) _temps.push_back({value, duration});
}

void BoolCounter::Tick(float delta) {
  for (TempValue& temp : _temps) {
    temp.Duration -= delta;
    if (temp.Duration <= 0) Cancel(temp.Value);
  }
  // Uses the same test as the loop, so an entry leaves the list in the tick that cancelled it and
  // is not cancelled twice.
  std::erase_if(_temps, [](const TempValue& temp) { return temp.Duration <= 0; });
}

bool BoolCounter::Change(BoolCounterValue value, int step) {
  switch (value) {
    case BoolCounterValue::IncreaseCounter:
      _counter = SaturatingAdd(_counter, step);
      return true;
    case BoolCounterValue::DecreaseCounter:
      // Cancelling passes -1, and subtracting -1 raises the counter again: 2 goes to 1 on apply
      // and back to 2 on cancel.
      _counter = SaturatingSubtract(_counter, step);
      return true;
    case BoolCounterValue::ForceFalse:
      _forceFalse = SaturatingAdd(_forceFalse, step);
      return true;
    default:
      return false;
  }
}

void BoolCounter::Describe(Fields& fields) {
  fields("_counter", _counter);
  fields("_forceFalse", _forceFalse);
  fields("_temps", _temps);
}

void BoolCounter::TempValue::Describe(Fields& fields) {
  fields("Value", Value);
  fields("Duration", Duration);
}

void BoolCounterChange::Describe(Fields& fields) { fields("_logic", _logic); }

}  // namespace lk
