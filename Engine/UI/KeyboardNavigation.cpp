/*
 * Routes key and text events to the selected control and finds the neighbour that an arrow key
 * leads to. Both handlers first look up the selection and treat one that cannot be reached as
 * none. A usable selection is offered the key before Enter submits it or an arrow moves on from
 * it. A move follows either the control's own links or the geometry of all candidates, and what it
 * finds is scrolled into view and then selected. Nothing is remembered here between events.
 */
#include "Engine/UI/KeyboardNavigation.h"

#include <array>
#include <limits>

#include "Engine/Input/Input.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Raycasters.h"
#include "Engine/UI/ScrollView.h"

namespace lk::KeyboardNavigation {
namespace {

// Both in the order of MoveDirection.
constexpr std::array kArrowKeys{Key::Left, Key::Up, Key::Right, Key::Down};
constexpr std::array<Vec2, 4> kDirections{{{-1, 0}, {0, 1}, {1, 0}, {0, -1}}};

/// How much farther a control seems for lying to the side of the way.
constexpr float kSidewaysPenalty = 3;

// Only the centre is tested, so a control whose middle is covered counts as covered even when its
// edges show.
bool IsUncovered(const UIRect& rect) {
  const Ref<SceneObject> hit = ObjectAt(rect.LocalToScreen(rect.LocalRect().Center()));
  return hit && hit->IsInside(rect.Owner());
}

bool IsReachable(const Selectable& control) {
  if (!control.IsLive() || !Canvas::IsShown(control.Owner())) return false;
  if (IsUncovered(control.Rectangle())) return true;
  // A control scrolled out of sight fails the test at its centre, yet `SelectAndReveal` can bring
  // it back, so an uncovered scroll view is enough.
  const Ref<ScrollView> scroll = control.Owner().GetComponentInParent<ScrollView>();
  return scroll && IsUncovered(scroll->Rectangle());
}

std::vector<Ref<Selectable>> Candidates() {
  std::vector<Ref<Selectable>> controls;
  for (const Canvas* canvas : Canvas::Live()) {
    // Nested canvases are searched through their outermost one; starting from them as well would
    // list their controls twice.
    if (canvas->IsOutermost()) canvas->Owner().CollectComponentsInChildren(controls);
  }
  std::erase_if(controls, [](const Ref<Selectable>& control) {
    return control->GetNavigation().mode == Navigation::Mode::None || !control->IsInteractable() ||
           !IsReachable(*control);
  });
  return controls;
}

// The lowest cost wins. Going right from a 100 by 40 control, one of the same size 200 straight
// ahead costs 200 + 0 + 67 = 267. One 120 ahead and 100 higher leaves a vertical gap of 60 and
// costs 120 + 180 + 52 = 352, so the farther but straighter one is taken.
Ref<Selectable> Nearest(const Selectable& from, Vec2 direction) {
  const Rect start = from.Rectangle().WorldBounds();
  Ref<Selectable> nearest;
  float leastCost = std::numeric_limits<float>::infinity();
  for (const Ref<Selectable>& control : Candidates()) {
    const Rect end = control->Rectangle().WorldBounds();
    const Vec2 way = end.Center() - start.Center();
    const float ahead = Dot(way, direction);
    // The other centre must lie beyond this control's own edge, which also rules out the control
    // itself, at distance 0.
    if (ahead <= std::abs(Dot(start.Size(), direction)) / 2) continue;
    // Where two rectangles lie apart, their intersection has a negative size, which negated is the
    // gap; an overlap counts as 0.
    const Vec2 gap = Max(-start.Intersection(end).Size(), {});
    const float cost = ahead + kSidewaysPenalty * std::abs(Cross(gap, direction)) + way.Length() / kSidewaysPenalty;
    if (cost < leastCost) std::tie(nearest, leastCost) = std::pair(control, cost);
  }
  return nearest;
}

/// Follows the links past controls that cannot be used, and gives up on a ring of them.
Ref<Selectable> Linked(const Selectable& from, MoveDirection direction) {
  std::vector<Ref<Selectable>> passed;
  const Selectable* control = &from;
  while (true) {
    const Navigation& links = control->GetNavigation();
    const Ref<Selectable> next =
        std::array{links.left, links.up, links.right, links.down}[static_cast<size_t>(direction)];
    // `from` is not among those passed, so a ring that leads back to it can still return it while
    // it is usable.
    if (!next || std::ranges::find(passed, next) != passed.end()) return {};
    if (next->IsLive() && next->IsInteractable()) return next;
    control = passed.emplace_back(next).Get();
  }
}

void SelectAndReveal(const Ref<Selectable>& control) {
  // Without a neighbour that way, the selection stays where it is.
  if (!control) return;
  if (const auto scroll = control->Owner().GetComponentInParent<ScrollView>()) scroll->Reveal(control->Rectangle());
  control->Select();
}

void SelectFirst() {
  const auto controls = Candidates();
  const auto first = std::ranges::find_if(controls, [](const auto& control) { return control->IsFirstFocus(); });
  if (first != controls.end()) SelectAndReveal(*first);
}

Ref<Selectable> ReachableSelection() {
  const Ref<Selectable> selected = Selectable::Current();
  return selected && IsReachable(*selected) ? selected : nullptr;
}

}  // namespace

void Handle(const KeyEvent& event) {
  // Holding Enter must not submit again and again, while other keys, such as Backspace in a text
  // field, may repeat.
  if (!event.isDown || (event.isRepeat && event.key == Key::Enter)) return;
  const Ref<Selectable> selected = ReachableSelection();
  const bool isUsable = selected && selected->IsInteractable();
  const auto* arrow = std::ranges::find(kArrowKeys, event.key);
  // The control goes first because it may need the arrows itself: a focused `InputField` takes
  // Left and Right for its caret but declines Up and Down, which then move the selection.
  if (isUsable && selected->OnKey(event.key)) {
    Input::Consume(event.key);
  } else if (isUsable && event.key == Key::Enter) {
    Input::Consume(event.key);
    selected->OnSubmit();
  } else if (arrow != kArrowKeys.end()) {
    // A reachable control that is not interactable can still be moved away from, so the selection
    // does not get stuck on it.
    selected ? selected->OnMove(static_cast<MoveDirection>(arrow - kArrowKeys.begin())) : SelectFirst();
  }
}

void Handle(const TextEvent& event) {
  const Ref<Selectable> selected = ReachableSelection();
  if (selected && selected->IsInteractable()) selected->OnText(event.text);
}

void Move(const Selectable& from, MoveDirection direction) {
  const Navigation::Mode mode = from.GetNavigation().mode;
  if (mode == Navigation::Mode::Explicit) SelectAndReveal(Linked(from, direction));
  if (mode == Navigation::Mode::Automatic) SelectAndReveal(Nearest(from, kDirections[static_cast<size_t>(direction)]));
}

}  // namespace lk::KeyboardNavigation
