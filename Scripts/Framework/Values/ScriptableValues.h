#pragma once

#include <memory>
#include <string>

#include "Engine/Assets/Asset.h"
#include "Scripts/Framework/Values/ValueData.h"

namespace lk {

class ValueContainer;

/// An asset that names a number or flag and gives its start value. Each owner keeps its own data for it.
class AScriptableValue : public DataAsset {
 public:
  const std::string& AssetGUID() const { return Guid(); }
  virtual std::unique_ptr<ValueData> CreateData() const = 0;

  void Describe(Fields& fields) override;

 protected:
  ValueData& DataIn(ValueContainer& owner) const;

 private:
  std::string _debugName;
  std::string _comment;
};

/// A value whose `CreateData` makes a `TData`.
template <class TData>
class ScriptableValue : public AScriptableValue {
 public:
  TData& GetData(ValueContainer& owner) const { return static_cast<TData&>(DataIn(owner)); }
};

/// A flag that buffs and cards count up and down.
class ScriptableBoolValue final : public ScriptableValue<BoolData> {
 public:
  std::unique_ptr<ValueData> CreateData() const override;
  void Describe(Fields& fields) override;

 private:
  bool _startValue = false;
};

/// A fraction that buffs and cards add to and multiply.
class ScriptableFloatValue final : public ScriptableValue<FloatData> {
 public:
  std::unique_ptr<ValueData> CreateData() const override;
  void Describe(Fields& fields) override;

 private:
  float _startValue = 0;
};

/// A whole number that buffs and cards add to and multiply.
class ScriptableIntValue final : public ScriptableValue<IntData> {
 public:
  std::unique_ptr<ValueData> CreateData() const override;
  void Describe(Fields& fields) override;

 private:
  int _startValue = 0;
  bool _withClamp = false;
  /// The lower and the upper bound.
  Vec2Int _clampBorder;
};

}  // namespace lk
