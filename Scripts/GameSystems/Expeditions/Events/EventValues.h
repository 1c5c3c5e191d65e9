#pragma once

#include <string>

#include "Scripts/GameSystems/Expeditions/Cards/Operation.h"
#include "Scripts/GameSystems/Expeditions/Events/IEventAction.h"

namespace lk {

class SimpleEventValue final : public IEventContextValue {
 public:
  int GetValue(const UseEventAnswer& /*context*/) const override { return _value; }
  void Describe(Fields& fields) override;

 private:
  int _value = 1;
};

/// Works from left to right and rounds once, at the end. A division by zero gives 0 or the nearest limit.
class EventMathematics final : public IEventContextValue {
 public:
  int GetValue(const UseEventAnswer& context) const override;
  void Describe(Fields& fields) override;

 private:
  Formula<IEventContextValue> _formula;
};

/// How many cards the player has chosen into a group.
class SelectionCount final : public IEventContextValue {
 public:
  int GetValue(const UseEventAnswer& context) const override;
  void Describe(Fields& fields) override;

 private:
  std::string _groupName;
};

}  // namespace lk
