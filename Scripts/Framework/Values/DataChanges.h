/*
 * Turns authored settings into signed edits of the sums in `BoolData`, `FloatData` and `IntData`.
 * The public `Apply` and `Cancel` of the base call the private `Change` with a sign of 1 or -1, so
 * one formula serves both directions. The objects do not record where they were applied; a cancel
 * takes back the right amount as long as the setting is the same as at the apply.
 */
#pragma once

#include "Scripts/Framework/Values/ValueChanges.h"

// The kinds that a `BoolChange`, `FloatChange` or `IntChange` can carry. Multipliers add: twice +0.5 doubles a value.
namespace lk {

class ForcedFalseChange final : public IChangeBool {
  void Change(BoolData& data, int sign) const override { data.ChangeForced(sign); }
};

class CounterChange final : public IChangeBool {
 public:
  enum class Logic { Increase, Decrease };

  int GetValue() const { return _logic == Logic::Increase ? 1 : -1; }
  void Describe(Fields& fields) override { fields("_logic", _logic); }

 private:
  // The sign and the direction multiply: cancelling a `Decrease` gives -1 * -1 = 1, which restores
  // the count.
  void Change(BoolData& data, int sign) const override { data.ChangeCounter(sign * GetValue()); }

  Logic _logic = Logic::Increase;
};

// Forcing is counted: after two applies and one cancel the count is 1, and the value still reads
// 0.
class ForcedZeroFloatChange final : public IChangeFloat {
  void Change(FloatData& data, int sign) const override { data.ChangeForcedZero(sign); }
};

class FlatFloatChange final : public IChangeFloat {
 public:
  void Describe(Fields& fields) override { fields("_changeFlat", _changeFlat); }

 private:
  void Change(FloatData& data, int sign) const override { data.ChangeFlat(static_cast<float>(sign) * _changeFlat); }

  float _changeFlat = 0;
};

class MultFloatChange final : public IChangeFloat {
 public:
  void Describe(Fields& fields) override { fields("_changeMult", _changeMult); }

 private:
  void Change(FloatData& data, int sign) const override { data.ChangeMult(static_cast<float>(sign) * _changeMult); }

  float _changeMult = 0;
};

class ForcedZeroIntChange final : public IChangeInt {
  void Change(IntData& data, int sign) const override { data.ChangeForcedZero(sign); }
};

class FlatIntChange final : public IChangeInt {
 public:
  void Describe(Fields& fields) override { fields("_changeFlat", _changeFlat); }

 private:
  // Saturates because negating the smallest int on cancel would overflow.
  void Change(IntData& data, int sign) const override { data.ChangeFlat(SaturatingMultiply(sign, _changeFlat)); }

  int _changeFlat = 0;
};

class MultIntChange final : public IChangeInt {
 public:
  void Describe(Fields& fields) override { fields("_changeMult", _changeMult); }

 private:
  // The multiplier stays a float and rounding waits for the read: a start of 3 with +0.5 gives
  // 4.5, which reads as 4.
  void Change(IntData& data, int sign) const override { data.ChangeMult(static_cast<float>(sign) * _changeMult); }

  float _changeMult = 0;
};

}  // namespace lk
