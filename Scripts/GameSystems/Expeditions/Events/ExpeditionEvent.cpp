/*
 * Describes an event's stages and answers to the serializer and looks up stages by GUID. Rules
 * that one object can judge by itself go through Require, and those that need the whole event are
 * handed to Check with a function from EventStageChecks. The event describes its stages, and these
 * describe their answers, so the rules run at each level.
 */
#include "Scripts/GameSystems/Expeditions/Events/ExpeditionEvent.h"

#include <algorithm>

#include "Engine/Graphics/Sprite.h"
#include "Engine/Serialization/Codecs.h"
#include "Scripts/Cores/Game/IGameCondition.h"
#include "Scripts/GameSystems/Expeditions/Events/EventStageChecks.h"
#include "Scripts/GameSystems/Expeditions/Events/IEventAction.h"
#include "Scripts/GameSystems/Expeditions/Events/StartMiniGame.h"

namespace lk {

bool EventAnswer::IsActionValid() const {
  // Only an answer of type MiniGame has to pass the search. An empty slot among the actions does
  // not count, since dynamic_cast of null gives null.
  return _transitionType != ExpeditionEventTransitionType::MiniGame ||
         std::ranges::any_of(_actions, [](const auto& action) { return dynamic_cast<StartMiniGame*>(action.get()); });
}

void EventAnswer::Describe(Fields& fields) {
  fields("_transitionType", _transitionType);
  fields("_nextState", _nextState);
  fields("_text", _text);
  fields("_usePrepare", _usePrepare);
  fields("_conditions", _conditions);
  fields("_actions", _actions);
  // Stands after the fields because it tests _transitionType and _actions, which must have been
  // read by then.
  fields.Require(IsActionValid(), "waits for a mini-game but starts none");
  // With the other transitions _nextState is not where the answer leads, so a leftover value there
  // is not reported.
  if (_transitionType == ExpeditionEventTransitionType::OtherState) {
    fields.Check("_nextState", EventStageChecks::CheckLeadsTo(_nextState));
  }
}

void ExpeditionEventStage::Describe(Fields& fields) {
  fields("_guid", _guid);
  fields("_editorStateName", _editorStateName);
  fields("_eventImage", _eventImage);
  fields("_text", _text);
  fields("_stageAnswers", _stageAnswers);
  fields.Require(IsValid(), "has no answers");
  fields.Check("_guid", EventStageChecks::CheckReached(_guid));
}

// Returns the first match, so a second stage with the same GUID cannot be found. The pointer goes
// into the vector and holds until that changes.
const ExpeditionEventStage* ExpeditionEvent::FindStage(std::string_view guid) const {
  const auto stage = std::ranges::find(_otherOtherStages, guid, &ExpeditionEventStage::_guid);
  return stage == _otherOtherStages.end() ? nullptr : &*stage;
}

void ExpeditionEvent::Describe(Fields& fields) {
  LocalizableSO::Describe(fields);
  fields("_iconType", _iconType);
  fields("_eventName", _eventName);
  fields("_firstStage", _firstStage);
  fields("_otherOtherStages", _otherOtherStages);
}

}  // namespace lk
