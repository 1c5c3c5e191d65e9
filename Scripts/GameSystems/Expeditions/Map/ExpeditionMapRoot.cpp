/*
 * Builds the map of a run from a seed, replays the points already entered and moves the run on
 * when a point is clicked. Generate and Load both go through GenerateMap, which draws the events
 * and makes the start point current. Each later step changes states through CompletePoint, which
 * collects the touched points in _changed, and ShowChanges then updates their looks together.
 */
#include "Scripts/GameSystems/Expeditions/Map/ExpeditionMapRoot.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "Engine/Core/Callback.h"
#include "Engine/Core/Format.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Serialization/Codecs.h"
#include "Scripts/GameSystems/Expeditions/Events/MapEvents.h"
#include "Scripts/GameSystems/Expeditions/ExpeditionsCore.h"
#include "Scripts/GameSystems/Expeditions/Map/ExpeditionPoint.h"

namespace lk {

void ExpeditionMapRoot::Enable() {
  _expeditionPoints.clear();
  for (const Ref<ExpeditionPoint>& point : Owner().GetComponentsInChildren<ExpeditionPoint>(Search::IncludeInactive)) {
    // On a duplicate GUID emplace keeps the first point, so lookups by that GUID find only that
    // one.
    const bool isNew = _expeditionPoints.emplace(point->Guid(), point).second;
    if (!isNew) Log::Error(Format("Two points of the map have the GUID '{}'", point->Guid()), point.Get());
  }
  Holder().Enable();
}

void ExpeditionMapRoot::Generate() {
  _completedPoints.clear();
  _generationSeed = Random::Global().Next(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
  GenerateMap();
  ShowChanges();
}

void ExpeditionMapRoot::Load(const Data& data) {
  _completedPoints = data._completedPoints;
  _generationSeed = data._generationSeed;
  GenerateMap();
  // The replay walks on from _current, so GenerateMap must have set it to the start point first.
  LoadCompletePoints();
  ShowChanges();
}

void ExpeditionMapRoot::GenerateMap() {
  // The saved seed makes a load draw the same events as the first time, as long as the points and
  // their variants are unchanged and visited in the same order.
  Random random(_generationSeed);
  _startPoint->Generate(random, Bind(this, &ExpeditionMapRoot::OnPointClick));
  _startPoint->ChangeState(PointState::Current, _changed);
  _current = _startPoint;
}

void ExpeditionMapRoot::LoadCompletePoints() {
  for (auto guid = _completedPoints.begin(); guid != _completedPoints.end(); ++guid) {
    // Each GUID is sought only among the points after the current one: with 'a' and 'b' saved, 'a'
    // must follow the start and 'b' must follow 'a'.
    const auto& choices = _current->NextPoints();
    const auto next = std::ranges::find(choices, *guid, &ExpeditionPoint::Guid);
    if (next == choices.end()) {
      // The map has changed since the save. The run goes on from where the replay stopped, and what it walks from
      // here must follow that point in the list, or every later load would stop there again.
      Log::Warning(
          Format("The saved point '{}' is no longer where it was on the map; the run goes on before it", *guid), this);
      _completedPoints.erase(guid, _completedPoints.end());
      return;
    }
    CompletePoint(*next);
  }
}

void ExpeditionMapRoot::OnPointClick(Ref<ExpeditionPoint> point) {
  // Each point has the click handler, so a click on one that does not directly follow the current
  // point is dropped here.
  if (std::ranges::count(_current->NextPoints(), point) == 0) return;
  CompletePoint(point);
  ShowChanges();
  // Added before the event runs, since the save taken at the event's start and
  // IsExpeditionComplete both read this list.
  _completedPoints.push_back(point->Guid());
  Origin()->Expedition()->OnRunPoint(point->GetEvent());
}

void ExpeditionMapRoot::CompletePoint(Ref<ExpeditionPoint> nextPoint) {
  // The order matters. Blocked spreads to all that lies beyond the old point, Completed then marks
  // that point alone, and Current reopens what the new point leads to. Going from A to B thus
  // leaves A's other choice C Blocked, unless a path from B reaches it.
  _current->ChangeState(PointState::Blocked, _changed);
  _current->ChangeState(PointState::Completed, _changed);
  _current = nextPoint;
  nextPoint->ChangeState(PointState::Current, _changed);
}

void ExpeditionMapRoot::ShowChanges() {
  // Cleared first: showing a point runs its objects' hooks, which may start another step of the map.
  const std::vector<Ref<ExpeditionPoint>> changed = std::exchange(_changed, {});
  ExpeditionPoint::ShowStates(changed);
}

bool ExpeditionMapRoot::IsExpeditionComplete() const {
  if (_completedPoints.empty()) return true;
  const auto last = _expeditionPoints.find(_completedPoints.back());
  // A last GUID that the map does not have counts as a run not yet complete.
  return last != _expeditionPoints.end() && last->second->NextPoints().empty();
}

void ExpeditionMapRoot::Data::Describe(Fields& fields) {
  fields("_completedPoints", _completedPoints);
  fields("_generationSeed", _generationSeed);
}

void ExpeditionMapRoot::Describe(Fields& fields) { fields("_startPoint", _startPoint); }

}  // namespace lk
