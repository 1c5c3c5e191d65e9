#pragma once

#include <memory>

#include "Scripts/Framework/Values/ValueContainer.h"

namespace lk {

/// An authored change to one value of an owner. Every `Apply` is owed one `Cancel` on the same container.
class IChangeValue : public virtual Object {
 public:
  virtual void Apply(ValueContainer& container) const = 0;
  virtual void Cancel(ValueContainer& container) const = 0;
};

/// What such a change does to the value's data.
template <class TData>
class IChangeData : public virtual Object {
 public:
  void Apply(TData& data) const { Change(data, 1); }
  void Cancel(TData& data) const { Change(data, -1); }

 private:
  virtual void Change(TData& data, int sign) const = 0;
};

using IChangeBool = IChangeData<BoolData>;
using IChangeFloat = IChangeData<FloatData>;
using IChangeInt = IChangeData<IntData>;

/// A value asset with the change to make to it. It does nothing when either is missing.
template <class TValue, class TChange>
class AChangeScriptableValue : public IChangeValue {
 public:
  void Apply(ValueContainer& container) const final {
    if (_value && _change) _change->Apply(container.GetData(_value));
  }
  void Cancel(ValueContainer& container) const final {
    if (_value && _change) _change->Cancel(container.GetData(_value));
  }

  void Describe(Fields& fields) final {
    fields("_value", _value);
    fields("_change", _change);
  }

 private:
  Asset<TValue> _value;
  std::shared_ptr<TChange> _change;
};

class BoolChange final : public AChangeScriptableValue<ScriptableBoolValue, IChangeBool> {};
class FloatChange final : public AChangeScriptableValue<ScriptableFloatValue, IChangeFloat> {};
class IntChange final : public AChangeScriptableValue<ScriptableIntValue, IChangeInt> {};

}  // namespace lk
