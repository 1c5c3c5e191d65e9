/*
 * Builds the callback for a mini-game's outcome, which runs that outcome's actions and then moves
 * the events panel to its stage, and checks both stage names when the fields are described.
 */
#include "Scripts/GameSystems/Expeditions/Events/StartMiniGame.h"

#include "Engine/Serialization/Codecs.h"
#include "Scripts/GameSystems/Expeditions/Events/EventStageChecks.h"
#include "Scripts/UI/Expeditions/Events/EventsPanel.h"

namespace lk {

Callback<void()> StartMiniGame::Outcome(const UseEventAnswer& context, const Authored<IEventAction>& actions,
                                        const std::string& stage) {
  // Context, actions and stage are captured as copies, because the callback runs after Invoke has
  // returned.
  return Bind(this, [this, context, actions, stage] {
    // The actions come before the transition, so the next stage starts with their effects in
    // place.
    SafeExtensions::SafeInvoke(actions, context, this);
    context.Panel->DoTransitionTo(stage);
  });
}

void StartMiniGame::Describe(Fields& fields) {
  fields("_successActions", _successActions);
  fields("_cancelActions", _cancelActions);
  fields("_successState", _successState);
  fields("_cancelState", _cancelState);
  fields.Check("_successState", EventStageChecks::CheckLeadsTo(_successState));
  fields.Check("_cancelState", EventStageChecks::CheckLeadsTo(_cancelState));
}

}  // namespace lk
