#pragma once

#include "Scripts/Framework/Values/ScriptableValues.h"
#include "Scripts/GameSystems/Expeditions/Battle/Buffs/BuffTarget.h"
#include "Scripts/GameSystems/Expeditions/Battle/CreatureModel.h"
#include "Scripts/GameSystems/Expeditions/Cards/Operation.h"

namespace lk {

namespace Buffs {

using Value = std::shared_ptr<IBuffContextValue>;

/// A plain number.
class SimpleBuffValue final : public IBuffContextValue {
 public:
  float GetValue(const CreatureBuff& /*buff*/, const TriggeredContext& /*context*/) const override { return _value; }
  void Describe(Fields& fields) override { fields("_value", _value); }

 private:
  float _value = 1;
};

/// What most value fields hold until the author says otherwise.
inline Value One() { return std::make_shared<SimpleBuffValue>(); }

/// A number that the whole battle shares; 0 without an asset.
template <class TAsset>
class AScriptableNumber : public IBuffContextValue {
 public:
  float GetValue(const CreatureBuff& /*buff*/, const TriggeredContext& context) const final {
    return _value ? static_cast<float>(context.Source.GlobalValues().GetData(_value).Value()) : 0;
  }
  void Describe(Fields& fields) final { fields("_value", _value); }

 private:
  Asset<TAsset> _value;
};

class ScriptableFloat final : public AScriptableNumber<ScriptableFloatValue> {};
class ScriptableInt final : public AScriptableNumber<ScriptableIntValue> {};

/// The damage of the hit that set the buff off; 0 for any other cause.
class DmgValueFromMessage final : public IBuffContextValue {
 public:
  float GetValue(const CreatureBuff& buff, const TriggeredContext& context) const override;
};

/// The count about to be added; for `OnBuffAction` triggers only.
class BuffCountFromMessage final : public IBuffContextValue {
 public:
  float GetValue(const CreatureBuff& buff, const TriggeredContext& context) const override;
};

class MinMaxValue final : public IBuffContextValue {
 public:
  float GetValue(const CreatureBuff& buff, const TriggeredContext& context) const override;
  void Describe(Fields& fields) override;

 private:
  MinMax<IBuffContextValue> _choice;
};

/// The count of a buff on the owner, the source or the target.
class BuffCount final : public IBuffContextValue {
 public:
  float GetValue(const CreatureBuff& buff, const TriggeredContext& context) const override;
  void Describe(Fields& fields) override;

 private:
  Asset<BuffSettings> _buff;
  BuffTarget _target = BuffTarget::Owner;
};

class BuffMathematics final : public IBuffContextValue {
 public:
  float GetValue(const CreatureBuff& buff, const TriggeredContext& context) const override;
  void Describe(Fields& fields) override;

 private:
  Formula<IBuffContextValue> _formula;
};

class HealthValue final : public IBuffContextValue {
 public:
  float GetValue(const CreatureBuff& buff, const TriggeredContext& context) const override;
  void Describe(Fields& fields) override;

 private:
  SingleBuffTarget _target = SingleBuffTarget::Owner;
  HealthMeasure _valueType = HealthMeasure::Current;
};

}  // namespace Buffs

}  // namespace lk
