/*
 * Decides what happens at a point of the expedition map: a battle drawn from a set, a story event,
 * or one of two other events chosen by conditions. Invoke passes the result on to the
 * ExpeditionModel or to the chosen branch. IconType takes the icon from the referenced asset and
 * falls back to a fixed one when none is set.
 */
#include "Scripts/GameSystems/Expeditions/Events/MapEvents.h"

#include "Engine/Core/Ref.h"
#include "Engine/Serialization/Codecs.h"
#include "Engine/Serialization/Node.h"
#include "Scripts/Cores/Game/GameCore.h"
#include "Scripts/Cores/Game/IGameCondition.h"
#include "Scripts/GameSystems/Expeditions/Battle/BattleData.h"
#include "Scripts/GameSystems/Expeditions/Battle/ExpeditionBattleSettings.h"
#include "Scripts/GameSystems/Expeditions/Events/ExpeditionEvent.h"
#include "Scripts/GameSystems/Expeditions/Model/ExpeditionModel.h"
#include "Scripts/GameSystems/Expeditions/Settings/ExpeditionBattles.h"

namespace lk::MapEvents {

EventIconType BattleEvent::IconType() const { return _battles ? _battles->IconType() : EventIconType::Battle; }

void BattleEvent::Invoke(ExpeditionModel& expedition) {
  auto data = std::make_shared<BattleData>();
  data->Battle = expedition.GetRandom().GetRandomOrDefault(_battles->Battles());
  expedition.StartBattle(data);
}

void BattleEvent::Describe(Fields& fields) { fields("_battles", _battles); }

EventIconType TextEvent::IconType() const { return _event ? _event->IconType() : EventIconType::Event; }

void TextEvent::Invoke(ExpeditionModel& expedition) {
  // Thrown before the run is touched, since a first stage without answers would give the player
  // nothing to choose. The later stages are not tested here.
  if (!_event || !_event->FirstStage().IsValid()) throw DataError("the point has no event that can be answered");
  expedition.RunEvent(_event);
}

void TextEvent::Describe(Fields& fields) { fields("_event", _event); }

void ConditionEvent::Invoke(ExpeditionModel& expedition) {
  // Tested when the point is invoked and not earlier, so what the player has done on the way there
  // can still change the branch.
  const bool isTrue = SafeExtensions::IsSafeAllPass(_conditions, *expedition.GetGameCore(), this);
  const Ref<IExpeditionEvent> branch = isTrue ? _trueEvent : _falseEvent;
  branch->Invoke(expedition);
}

void ConditionEvent::Describe(Fields& fields) {
  fields("_conditions", _conditions);
  fields("_trueEvent", _trueEvent);
  fields("_falseEvent", _falseEvent);
}

}  // namespace lk::MapEvents
