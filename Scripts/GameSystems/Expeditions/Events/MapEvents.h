#pragma once

#include <memory>

#include "Engine/Assets/Asset.h"
#include "Engine/Core/Object.h"
#include "Scripts/Cores/Game/SafeExtensions.h"
#include "Scripts/GameSystems/Expeditions/Settings/EventIconType.h"

namespace lk {

class ExpeditionBattles;
class ExpeditionEvent;
class ExpeditionModel;
class IExpeditionEventCondition;

/// What happens when the hero enters a point of the map.
class IExpeditionEvent : public virtual Object {
 public:
  virtual EventIconType IconType() const = 0;
  /// Throws, having started nothing, when the event is incomplete.
  virtual void Invoke(ExpeditionModel& expedition) = 0;
};

namespace MapEvents {

/// A battle drawn from a pool.
class BattleEvent final : public IExpeditionEvent {
 public:
  EventIconType IconType() const override;
  void Invoke(ExpeditionModel& expedition) override;
  void Describe(Fields& fields) override;

 private:
  Asset<ExpeditionBattles> _battles;
};

/// Plays an ExpeditionEvent, a story in stages whose answers lead on, when the point is entered.
class TextEvent final : public IExpeditionEvent {
 public:
  EventIconType IconType() const override;
  void Invoke(ExpeditionModel& expedition) override;
  void Describe(Fields& fields) override;

 private:
  Asset<ExpeditionEvent> _event;
};

/// One of two events, decided when the point is entered. The map shows the sign of the true one.
class ConditionEvent final : public IExpeditionEvent {
 public:
  EventIconType IconType() const override { return _trueEvent ? _trueEvent->IconType() : EventIconType::Event; }
  void Invoke(ExpeditionModel& expedition) override;
  void Describe(Fields& fields) override;

 private:
  Authored<IExpeditionEventCondition> _conditions;
  std::shared_ptr<IExpeditionEvent> _trueEvent;
  std::shared_ptr<IExpeditionEvent> _falseEvent;
};

}  // namespace MapEvents
}  // namespace lk
