#pragma once

#include "Scripts/Cores/Data/AssetState.h"
#include "Scripts/Cores/Data/LocalizableSO.h"
#include "Scripts/Cores/Game/SafeExtensions.h"

namespace lk {

class ATriggerData;
class IInstantBuffEffect;
class ScriptableIntValue;
class Sprite;
class ValueContainer;

/// A creature holds at most one buff in each slot.
enum class BuffSlot { Buff, DeBuff, Talent };
enum class BuffType { Neutral, Positive, Negative };
/// Where the counter's maximum comes from: it is 1, a number of the asset, or a value that the battle shares.
enum class CounterLogic { Single, Counter, Scriptable };
/// Whether the counter changes at the start of every round.
enum class TurnLogic { None, Change };
/// Whether the buff ends when that change has run its counter down.
enum class BreakLogic { Infinity, Counter };
enum class BuffActionLogic { ChangeCount, Set };

/// A lasting state of a creature: what holds while it is there, and what sets it off.
class BuffSettings final : public LocalizableSO {
 public:
  const Asset<Sprite>& Icon() const { return _icon; }
  const std::string& NameKey() const { return _nameKey; }
  const std::string& DescriptionKey() const { return _descriptionKey; }
  bool HideInWidget() const { return _hideInWidget; }
  /// Shown in the HUD's row instead of on the creature.
  bool HudWidget() const { return _hudWidget; }
  BuffType GetBuffType() const { return _buffType; }
  BuffSlot Slot() const { return _slot; }
  CounterLogic GetCounterLogic() const { return _counterLogic; }
  bool HasCounter() const { return _counterLogic != CounterLogic::Single; }
  int MaxCount(ValueContainer& container) const;
  TurnLogic GetTurnLogic() const { return _turnLogic; }
  int ChangeCount() const { return _changeCount; }
  BreakLogic GetBreakLogic() const { return _breakLogic; }
  const Authored<IInstantBuffEffect>& OnActiveEffect() const { return _onActiveEffect; }
  const std::shared_ptr<ATriggerData>& Trigger() const { return _trigger; }

  std::string_view LocalizationPackName() const override { return "planets.csv"; }
  void Describe(Fields& fields) override;

 private:
  Asset<Sprite> _icon;
  std::string _nameKey;
  std::string _descriptionKey;
  bool _hideInWidget = false;
  bool _hudWidget = false;
  BuffType _buffType = BuffType::Neutral;
  BuffSlot _slot = BuffSlot::Buff;
  CounterLogic _counterLogic = CounterLogic::Single;
  int _maxCount = 99;
  Asset<ScriptableIntValue> _scriptableMaxCount;
  TurnLogic _turnLogic = TurnLogic::None;
  int _changeCount = -1;
  BreakLogic _breakLogic = BreakLogic::Infinity;
  Authored<IInstantBuffEffect> _onActiveEffect;
  std::shared_ptr<ATriggerData> _trigger;
  std::vector<Asset<DataAsset>> _values;
};

/// A stored reference to a buff, with a count.
class BuffSettingsState final : public AssetState<BuffSettings> {
 public:
  using AssetState::AssetState;

  int Count() const { return _count; }
  void SetCount(int count) { _count = count; }

  void Describe(Fields& fields) override;

 private:
  int _count = 0;
};

}  // namespace lk
