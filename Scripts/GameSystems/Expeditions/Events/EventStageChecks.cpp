/*
 * Builds the content checks that find broken or unreachable stages in an event. Each function
 * returns a callable that receives the root object, because an answer or stage cannot see the
 * event that holds it while it is being described. An empty string means there is nothing to
 * report, and so does a root that is not an ExpeditionEvent. CheckReached walks the event from its
 * first stage, following the answers and the outcomes of their mini-games.
 */
#include "Scripts/GameSystems/Expeditions/Events/EventStageChecks.h"

#include <algorithm>
#include <set>

#include "Engine/Core/Format.h"
#include "Engine/Core/Spelling.h"
#include "Scripts/GameSystems/Expeditions/Events/ExpeditionEvent.h"
#include "Scripts/GameSystems/Expeditions/Events/IEventAction.h"
#include "Scripts/GameSystems/Expeditions/Events/StartMiniGame.h"

namespace lk::EventStageChecks {
namespace {

/// The stages that the answers of `stage` may lead to, by their GUIDs.
std::vector<std::string> NextStages(const ExpeditionEventStage& stage) {
  // May hold empty, unknown or repeated GUIDs; ReachedStages drops them through FindStage and its
  // set.
  std::vector<std::string> next;
  for (const EventAnswer& answer : stage._stageAnswers) {
    if (answer._transitionType == ExpeditionEventTransitionType::OtherState) next.push_back(answer._nextState);
    for (const auto& action : answer._actions) {
      // Both outcomes count, whatever transition the answer has, since either can move the event
      // on.
      if (const auto* game = dynamic_cast<const StartMiniGame*>(action.get())) {
        next.push_back(game->SuccessState());
        next.push_back(game->CancelState());
      }
    }
  }
  return next;
}

std::set<const ExpeditionEventStage*> ReachedStages(const ExpeditionEvent& event) {
  std::set<const ExpeditionEventStage*> reached{&event.FirstStage()};
  // The set also marks what has been visited, so stages that lead back to each other do not loop
  // forever. If the first stage leads to B, B to itself and C to B, the walk ends with the first
  // stage and B, and C is reported.
  for (std::vector<const ExpeditionEventStage*> open{&event.FirstStage()}; !open.empty();) {
    // The reference is to the stage inside the event and not to the slot in the vector, so it
    // outlives pop_back and the pushes below.
    const ExpeditionEventStage& stage = *open.back();
    open.pop_back();
    for (const std::string& guid : NextStages(stage)) {
      const ExpeditionEventStage* next = event.FindStage(guid);
      if (next && reached.insert(next).second) open.push_back(next);
    }
  }
  return reached;
}

}  // namespace

Reader::Check CheckLeadsTo(std::string stage) {
  return [stage = std::move(stage)](const Object& root) -> std::string {
    const auto* event = dynamic_cast<const ExpeditionEvent*>(&root);
    // An empty GUID passes without a report.
    if (!event || stage.empty() || event->FindStage(stage)) return {};
    std::vector<std::string> stages;
    for (const ExpeditionEventStage& other : event->OtherStages()) stages.push_back(other._guid);
    if (stages.empty()) return Format("the event has no other stage \"{}\", so it ends here instead", stage);
    return Format("the event has no stage \"{}\", only {}, so it ends here instead{}", stage, JoinTexts(stages),
                  DidYouMean(stage, stages));
  };
}

Reader::Check CheckReached(std::string stage) {
  return [stage = std::move(stage)](const Object& root) -> std::string {
    const auto* event = dynamic_cast<const ExpeditionEvent*>(&root);
    const ExpeditionEventStage* found = event ? event->FindStage(stage) : nullptr;
    // FindStage skips the first stage, so that one passes here unless another stage has the same
    // GUID.
    if (!found || ReachedStages(*event).contains(found)) return {};
    return Format("no answer and no mini-game on the way through the event leads to \"{}\", so it never shows", stage);
  };
}

}  // namespace lk::EventStageChecks
