/*
 * Event kinds that still describe their authored fields but change nothing when they run. The
 * damage and healing actions log an error when invoked, the turn change passes silently, and the
 * turn condition holds for every input.
 */
#pragma once

#include <memory>

#include "Engine/Core/Log.h"
#include "Engine/Serialization/Codecs.h"
#include "Scripts/Cores/Game/IGameCondition.h"
#include "Scripts/Framework/MathClass.h"
#include "Scripts/GameSystems/Expeditions/Events/EventValues.h"
#include "Scripts/GameSystems/Expeditions/Events/IEventAction.h"

namespace lk {

class GameCore;

// These have no effect any more. They remain so that old events still load.

class ADisabledEventAction : public IEventAction {
 public:
  // Final, so a subclass can add fields but no effect; the log entry is the sole result.
  void Invoke(UseEventAnswer /*context*/) final { Log::Error("invoke Disabled action", this); }
};

class DealDamage final : public ADisabledEventAction {
 public:
  void Describe(Fields& fields) override { fields("_dmg", _dmg); }

 private:
  // Points to a SimpleEventValue from the start, so it is not null before Describe has run.
  std::shared_ptr<IEventContextValue> _dmg = std::make_shared<SimpleEventValue>();
};

class HealHero final : public ADisabledEventAction {
 public:
  void Describe(Fields& fields) override { fields("_value", _value); }

 private:
  std::shared_ptr<IEventContextValue> _value = std::make_shared<SimpleEventValue>();
};

class ChangeTurns final : public IEventAction {
 public:
  // Logs nothing, unlike the disabled actions above, so an event that holds it goes on without an
  // error.
  void Invoke(UseEventAnswer /*context*/) override {}
  void Describe(Fields& fields) override { fields("_value", _value); }

 private:
  int _value = 0;
};

class TurnsCondition final : public IEventCondition {
 public:
  // The result does not depend on _targetValue or _logic, so this condition never blocks what it
  // guards.
  bool IsPass(GameCore& /*core*/) const override { return true; }
  void Describe(Fields& fields) override {
    fields("_targetValue", _targetValue);
    fields("_logic", _logic);
  }

 private:
  int _targetValue = 0;
  MathEqualityLogic _logic{};
};

}  // namespace lk
