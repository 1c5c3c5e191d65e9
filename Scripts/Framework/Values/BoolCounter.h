#pragma once

#include <vector>

namespace lk {

class Fields;

enum class BoolCounterValue { None, IncreaseCounter, DecreaseCounter, ForceFalse };

/// A boolean shared by causes that know nothing of each other: true while one holds it up and none forces it down.
/// Every `Apply` is owed exactly one `Cancel` of the same value.
class BoolCounter {
 public:
  BoolCounter() = default;
  explicit BoolCounter(int startValue) : _counter(startValue) {}

  bool Value() const { return _forceFalse <= 0 && _counter > 0; }
  operator bool() const { return Value(); }

  void Apply(BoolCounterValue value) { Change(value, 1); }
  /// Throws for `None`.
  void Cancel(BoolCounterValue value);

  /// A change that `Tick` cancels when its time has run out.
  void ApplyTemporary(BoolCounterValue value, float duration);
  void Tick(float delta);

  void Describe(Fields& fields);

 private:
  struct TempValue {
    void Describe(Fields& fields);

    BoolCounterValue Value = BoolCounterValue::None;
    float Duration = 0;
  };

  bool Change(BoolCounterValue value, int step);

  int _counter = 0;
  int _forceFalse = 0;
  std::vector<TempValue> _temps;
};

/// An authored change to any `BoolCounter`.
class BoolCounterChange {
 public:
  void Apply(BoolCounter& counter) const { counter.Apply(_logic); }
  void Cancel(BoolCounter& counter) const { counter.Cancel(_logic); }

  void Describe(Fields& fields);

 private:
  BoolCounterValue _logic = BoolCounterValue::IncreaseCounter;
};

}  // namespace lk
