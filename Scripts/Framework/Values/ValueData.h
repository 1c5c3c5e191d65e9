#pragma once

#include <string>

#include "Engine/Core/Vec2.h"

namespace lk {

/// One owner's state of one value asset. Changes are summed up, so they can be cancelled in any order.
class ValueData {
 public:
  virtual ~ValueData() = default;
};

/// True while the counter, which a true start raises by one, is above zero and nothing forces it false.
class BoolData final : public ValueData {
 public:
  explicit BoolData(bool startValue) : _startValue(startValue) {}

  bool Value() const { return _forcedFalse <= 0 && _counter + (_startValue ? 1 : 0) > 0; }
  operator bool() const { return Value(); }

  void ChangeForced(int change) { _forcedFalse += change; }
  void ChangeCounter(int change) { _counter += change; }

 private:
  bool _startValue;
  int _counter = 0;
  int _forcedFalse = 0;
};

/// (start + flat changes) x multiplier, unless it is forced to zero.
class FloatData final : public ValueData {
 public:
  explicit FloatData(float startValue) : _startValue(startValue) {}

  float Value() const { return _forcedZero > 0 ? 0 : (_startValue + _flatMod) * _multiply; }
  operator float() const { return Value(); }

  void ChangeMult(float change) { _multiply += change; }
  void ChangeFlat(float change) { _flatMod += change; }
  void ChangeForcedZero(int change) { _forcedZero += change; }

 private:
  float _startValue;
  float _flatMod = 0;
  float _multiply = 1;
  int _forcedZero = 0;
};

/// Like `FloatData`, then rounded half to even, then clamped.
class IntData final : public ValueData {
 public:
  IntData(int startValue, bool withClamp, Vec2Int clampValue)
      : _startValue(startValue), _withClamp(withClamp), _clampValue(clampValue) {}

  /// The value before the clamp.
  int CalculatedValue() const {
    return _forcedZero > 0 ? 0 : RoundToInt(static_cast<float>(SaturatingAdd(_startValue, _flatMod)) * _multiply);
  }
  int Value() const {
    const int value = CalculatedValue();
    if (!_withClamp) return value;
    return value < _clampValue.x ? _clampValue.x : std::min(value, _clampValue.y);
  }
  operator int() const { return Value(); }
  std::string ToString() const { return std::to_string(Value()); }

  void ChangeMult(float change) { _multiply += change; }
  void ChangeFlat(int change) { _flatMod = SaturatingAdd(_flatMod, change); }
  void ChangeForcedZero(int change) { _forcedZero += change; }

 private:
  int _startValue;
  bool _withClamp;
  Vec2Int _clampValue;
  int _flatMod = 0;
  float _multiply = 1;
  int _forcedZero = 0;
};

}  // namespace lk
