/*
 * Draws an event for each point of the map's graph and spreads the points' states along its paths.
 * Both jobs are recursive walks that stamp points with a number from NewWalk, so that paths which
 * join do not handle a point twice. Events are drawn along _nextPoints and states along
 * _transitions. Changing a state and showing it are separate steps: ChangeState collects the
 * points it touches, and ShowStates later switches their objects.
 */
#include "Scripts/GameSystems/Expeditions/Map/ExpeditionPoint.h"

#include <algorithm>
#include <ranges>

#include "Engine/Core/Format.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/ScopeExit.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Serialization/Codecs.h"
#include "Engine/Serialization/Node.h"
#include "Scripts/Framework/Collections/RandomPickers.h"
#include "Scripts/GameSystems/Expeditions/Map/ExpeditionTransition.h"
#include "Scripts/Location/SpriteButton.h"

namespace lk {
namespace {

// Next to the current point lies Next, and beyond that Default. Blocked stays Blocked however far
// it spreads, which is how a whole branch is closed.
PointState StateBeyond(PointState state) {
  if (state == PointState::Current) return PointState::Next;
  return state == PointState::Next ? PointState::Default : state;
}

}  // namespace

void ExpeditionPoint::OnCreated() {
  if (!_transitions.empty()) return;
  // States spread along _transitions alone, so without these entries a spread would stop at this
  // point.
  for (const Ref<ExpeditionPoint>& next : _nextPoints) _transitions.push_back({next, {}});
}

void ExpeditionPoint::OnEnabled() { _button->OnClickEvent.Add(this, &ExpeditionPoint::OnButtonClick); }

void ExpeditionPoint::OnDisabled() { _button->OnClickEvent.RemoveAll(this); }

void ExpeditionPoint::Generate(Random& random, const OnClick& onClick) { GenerateFrom(random, onClick, NewWalk()); }

ExpeditionPoint::Walk ExpeditionPoint::NewWalk() {
  static Walk walks = 0;
  // The first walk gets 1, as 0 in _visitedIn means that no walk has been here. Both kinds of walk
  // share the counter because they share that stamp.
  return ++walks;
}

void ExpeditionPoint::GenerateFrom(Random& random, const OnClick& onClick, Walk walk) {
  if (_visitedIn == walk) return;
  // The stamp is set only after the points beyond are done, so a point met again before that lies
  // on its own path. Where A leads to B and C and both lead to D, D is already stamped the second
  // time and nothing is thrown.
  if (_isOnPath) throw DataError(Format("{}: the map's paths run in a circle", DebugName()));
  _isOnPath = true;
  // Runs on a throw too, or the points on the failed path would keep the flag and the next
  // Generate would report a circle at once.
  const ScopeExit leave([this] { _isOnPath = false; });
  _onClick = onClick;
  // A point that already has an event keeps it and takes nothing from `random`.
  if (!_event) DrawEvent(random);
  for (const Ref<ExpeditionPoint>& next : _nextPoints) next->GenerateFrom(random, onClick, walk);
  _visitedIn = walk;
}

void ExpeditionPoint::DrawEvent(Random& random) {
  _event = GetRandomOrDefault(_eventVariants, random);
  // Without an event, or without an icon for its type, the search ends at _icons.end() and the
  // sprite is cleared.
  const auto pair = _event ? std::ranges::find(_icons, _event->IconType(), &IconPair::_iconType) : _icons.end();
  _icon->SetSprite(pair == _icons.end() ? nullptr : pair->_icon);
}

void ExpeditionPoint::SetState(PointState state) {
  std::vector<Ref<ExpeditionPoint>> changed;
  ChangeState(state, changed);
  ShowStates(changed);
}

void ExpeditionPoint::ChangeState(PointState state, std::vector<Ref<ExpeditionPoint>>& changed) {
  if (state != PointState::Completed) return SpreadState(state, NewWalk(), changed);
  _state = state;
  changed.push_back(this);
}

void ExpeditionPoint::ShowStates(const std::vector<Ref<ExpeditionPoint>>& points) {
  for (const Ref<ExpeditionPoint>& point : points) {
    if (point) point->ShowState();
  }
}

void ExpeditionPoint::SpreadState(PointState state, Walk walk, std::vector<Ref<ExpeditionPoint>>& changed) {
  // Of several paths to a point the last one decides, so they are walked backwards and each point only once.
  if (_visitedIn == walk) return;
  _visitedIn = walk;
  _state = state;
  changed.push_back(this);
  // If A becomes Current and its lines lead to C and then B, and B leads to C, B is visited first
  // and passes Default to C; A's own line to C then finds it stamped. With the lines in the other
  // order C gets Next.
  for (const Transition& line : std::views::reverse(_transitions)) {
    line._point->SpreadState(StateBeyond(state), walk, changed);
  }
}

void ExpeditionPoint::ShowState() {
  // A walk passes over most of the map, and a step of the run sets many points more than once: the look follows
  // only the state that they end with, and only where that has changed.
  if (_shownState == _state) return;
  _shownState = _state;
  for (const ExpeditionStates& look : _stateColors) look._stateObject->SetActive(look._state == _state);
  _playerMark->SetActive(_state == PointState::Current);
}

void ExpeditionPoint::IconPair::Describe(Fields& fields) {
  fields("_iconType", _iconType);
  fields("_icon", _icon);
}

void ExpeditionPoint::ExpeditionStates::Describe(Fields& fields) {
  fields("_state", _state);
  fields("_stateObject", _stateObject);
}

void ExpeditionPoint::Transition::Describe(Fields& fields) {
  fields("_point", _point);
  fields("_transition", _transition);
}

void ExpeditionPoint::Describe(Fields& fields) {
  fields("_pointGuid", _pointGuid);
  fields("_nextPoints", _nextPoints);
  fields("_eventVariants", _eventVariants);
  fields("_playerMark", _playerMark);
  fields("_icon", _icon);
  fields("_button", _button);
  fields("_icons", _icons);
  fields("_stateColors", _stateColors);
  fields("_transitions", _transitions);
}

}  // namespace lk
