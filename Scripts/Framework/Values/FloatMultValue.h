#pragma once

#include <functional>

#include "Engine/Serialization/Fields.h"

namespace lk {

/// (base + modifiers) x multiplier, with an optional clamp on the multiplier and another on the result.
class FloatMultValue {
 public:
  using Clamp = std::function<float(float)>;

  explicit FloatMultValue(float baseValue = 0, Clamp multClamp = {}, Clamp valueClamp = {})
      : _baseValue(baseValue), _multClamp(std::move(multClamp)), _valueClamp(std::move(valueClamp)) {}

  float Value() const {
    const float value = (_multClamp ? _multClamp(_mult) : _mult) * (_baseValue + _mod);
    return _valueClamp ? _valueClamp(value) : value;
  }
  operator float() const { return Value(); }

  void SetBaseValue(float value) { _baseValue = value; }
  void ChangeMult(float value) { _mult += value; }
  void ChangeMod(float value) { _mod += value; }

  void Describe(Fields& fields) {
    fields("_baseValue", _baseValue);
    fields("_mod", _mod);
    fields("_mult", _mult);
  }

 private:
  float _baseValue;
  float _mod = 0;
  float _mult = 1;
  Clamp _multClamp;
  Clamp _valueClamp;
};

/// An authored, reversible change to a `FloatMultValue`.
class FloatMultChange : public virtual Object {
 public:
  virtual void Apply(FloatMultValue& target) const = 0;
  virtual void Cancel(FloatMultValue& target) const = 0;

  void Describe(Fields& fields) override { fields("_value", _value); }

 protected:
  float _value = 0;
};

/// Adds to the multiplier.
class ChangeMultiplier final : public FloatMultChange {
 public:
  void Apply(FloatMultValue& target) const override { target.ChangeMult(_value); }
  void Cancel(FloatMultValue& target) const override { target.ChangeMult(-_value); }
};

/// Adds to the base before it is multiplied.
class ChangeOnConstValue final : public FloatMultChange {
 public:
  void Apply(FloatMultValue& target) const override { target.ChangeMod(_value); }
  void Cancel(FloatMultValue& target) const override { target.ChangeMod(-_value); }
};

}  // namespace lk
