#pragma once

#include <algorithm>

#include "Engine/Core/Ref.h"
#include "Engine/Core/UnknownValue.h"
#include "Engine/Serialization/Fields.h"
#include "Scripts/Cores/Game/SafeExtensions.h"

namespace lk {

// The arithmetic and logic that the formulas of cards, buffs and map events have in common.

enum class Operation { Sum, Minus, Multiply, Divide };

namespace OperationExt {

inline float DoOperation(Operation operation, float value, float subValue) {
  switch (operation) {
    case Operation::Sum:
      return value + subValue;
    case Operation::Minus:
      return value - subValue;
    case Operation::Multiply:
      return value * subValue;
    case Operation::Divide:
      return value / subValue;
  }
  ThrowUnknown(operation);
}

}  // namespace OperationExt

/// An element that the author may have left out. Using a missing one throws, as an empty reference does.
template <class T>
T& Required(const std::shared_ptr<T>& element) {
  return element ? *element : *Ref<T>();
}

/// A start value and operations on it, applied strictly from left to right. `TValue` has a `GetValue`.
template <class TValue>
class Formula {
 public:
  template <class... Context>
  float Evaluate(Context&... context) const {
    float result = Required(_startValue).GetValue(context...);
    for (const OperationPart& part : _operations) {
      result = OperationExt::DoOperation(part.operation, result, Required(part.value).GetValue(context...));
    }
    return result;
  }

  void Describe(Fields& fields) {
    fields("_startValue", _startValue);
    fields("_operations", _operations);
  }

 private:
  struct OperationPart {
    void Describe(Fields& fields) {
      fields("_operation", operation);
      fields("_value", value);
    }

    Operation operation = Operation::Sum;
    std::shared_ptr<TValue> value;
  };

  std::shared_ptr<TValue> _startValue;
  std::vector<OperationPart> _operations;
};

/// The smaller or the larger of two values.
template <class TValue>
class MinMax {
 public:
  enum class Logic { Min, Max };

  template <class... Context>
  float Evaluate(Context&... context) const {
    const float first = Required(_first).GetValue(context...);
    const float second = Required(_second).GetValue(context...);
    return _logic == Logic::Min ? std::min(first, second) : std::max(first, second);
  }

  void Describe(Fields& fields) {
    fields("_logic", _logic);
    fields("_first", _first);
    fields("_second", _second);
  }

 private:
  Logic _logic = Logic::Min;
  std::shared_ptr<TValue> _first;
  std::shared_ptr<TValue> _second;
};

/// How many of a list have to pass. An empty list passes under `All` and fails under `Any`.
enum class Quantifier { All, Any };

template <std::ranges::input_range TRange, class Predicate>
bool Holds(Quantifier quantifier, const TRange& items, Predicate predicate) {
  switch (quantifier) {
    case Quantifier::All:
      return std::ranges::all_of(items, predicate);
    case Quantifier::Any:
      return std::ranges::any_of(items, predicate);
  }
  ThrowUnknown(quantifier);
}

/// Asks authored conditions in order, until the answer is known.
template <class TCondition, class... Context>
bool ConditionsPass(Quantifier quantifier, const Authored<TCondition>& conditions, Context&... context) {
  return Holds(quantifier, conditions, [&](const auto& condition) { return Required(condition).IsPass(context...); });
}

}  // namespace lk
