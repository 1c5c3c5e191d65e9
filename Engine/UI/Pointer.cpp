/*
 * Turns the moves, buttons and wheel of one pointer into calls on scene objects. Each move finds
 * the object under the pointer and then updates hovering and dragging; Press, Release and Scroll
 * act on the hit that the last move left behind. Handlers receive the one shared _event, so its
 * fields are filled in before Send.
 */
#include "Engine/UI/Pointer.h"

#include "Engine/Core/Log.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/UI/Raycasters.h"
#include "Engine/UI/Selectable.h"

namespace lk {
namespace {

/// In canvas units.
constexpr float kDragThreshold = 12;

bool IsDrag(Vec2 from, Vec2 to) {
  // With a view twice as many pixels high as the canvas has units, the pointer must go more than
  // 24 pixels.
  return Distance(from, to) > kDragThreshold * Camera::MainView().Pixels.Height() / kCanvasSize.y;
}

void DropSelectionUnlessUnder(Ref<SceneObject> hit) {
  const Ref<Selectable> selected = Selectable::Current();
  if (selected && !(hit && hit->IsInside(selected->Owner()))) Selectable::SetCurrent({});
}

}  // namespace

template <class Handler>
void Pointer::Send(Ref<SceneObject> target, void (Handler::*method)(const PointerEvent&)) const {
  // The target and the component count are tested again on every round, because a handler may
  // change either.
  for (size_t i = 0; target && i < target->Components().size(); ++i) {
    Component& component = *target->Components()[i];
    auto* handler = component.IsLive() ? dynamic_cast<Handler*>(&component) : nullptr;
    if (handler) Log::Guarded(&component, [&] { (handler->*method)(_event); });
  }
}

void Pointer::MoveTo(Vec2 position) {
  const bool hasMoved = position != _event.position;
  _isPresent = true;
  _event.button = PointerButton::Left;
  // Comes before Locate, so that the first OnDrag has a delta counted from the press. Pressed at x
  // 100 and now at 130, it is 30, even if a move to 110 came between.
  if (_grabbed && IsDrag(_event.pressPosition, position)) BeginDrag();
  Locate(position);
  Hover(_event.hit);
  if (hasMoved) Send(_event.dragged, &IDragHandler::OnDrag);
}

void Pointer::Refresh() {
  if (_isPresent) MoveTo(_event.position);
}

void Pointer::Press(PointerButton button) {
  _event.button = button;
  if (button == PointerButton::Left) _grabbed = _event.hit;
  // A second button pressed during a drag must not shift the point from which the drag is
  // measured.
  if (!_event.dragged) _event.pressPosition = _event.position;
  Log::Guarded(nullptr, [this] { DropSelectionUnlessUnder(_event.hit); });
  Pressed(button) = TargetOf<IPressHandler>(_event.hit);
  Send(Pressed(button), &IPressHandler::OnPointerDown);
}

void Pointer::Release(PointerButton button) {
  _event.button = button;
  const Ref<SceneObject> pressed = std::exchange(Pressed(button), {});
  // Decided before OnPointerUp, whose handler may change the scene. If a drag took the press over,
  // the slot is empty and nothing is sent.
  const bool isClick = pressed == TargetOf<IPressHandler>(_event.hit);
  Send(pressed, &IPressHandler::OnPointerUp);
  if (isClick) Send(pressed, &IPressHandler::OnPointerClick);
  if (button == PointerButton::Left) EndDrag();
}

void Pointer::Scroll(Vec2 wheel) {
  _event.wheel = wheel;
  Send(TargetOf<IWheelHandler>(_event.hit), &IWheelHandler::OnWheel);
  _event.wheel = {};
}

void Pointer::Leave() {
  _isPresent = false;
  _event.hit = {};
  Hover({});
}

void Pointer::Locate(Vec2 position) {
  _event.delta = position - _event.position;
  _event.position = position;
  _event.worldPosition = Camera::MainView().ScreenToWorld(position);
  _event.hit = ObjectAt(position);
}

void Pointer::Hover(Ref<SceneObject> hit) {
  for (size_t i = _hovered.size(); i-- > 0;) {
    const Ref<SceneObject> object = _hovered[i];
    if (object && hit && hit->IsInside(*object)) continue;
    _hovered.erase(_hovered.begin() + static_cast<std::ptrdiff_t>(i));
    Send(object, &IHoverHandler::OnPointerExit);
  }
  // Walking upwards and inserting at one place puts parents before children: with A hovered and C
  // hit inside B inside A, the list grows from A to A, C and then A, B, C.
  const auto firstNew = static_cast<std::ptrdiff_t>(_hovered.size());
  for (Ref<SceneObject> object = hit; object; object = object->Parent()) {
    if (std::ranges::find(_hovered, object) != _hovered.end()) continue;
    _hovered.insert(_hovered.begin() + firstNew, object);
    Send(object, &IHoverHandler::OnPointerEnter);
  }
}

// A drag begins where the button went down, so that none of the way is lost however fast the pointer moves.
void Pointer::BeginDrag() {
  Locate(_event.pressPosition);
  // Emptying _grabbed means that a drag is offered once per press, even if every handler declines.
  _event.hit = std::exchange(_grabbed, {});
  const auto accepts = [this](const IDragHandler& handler) { return handler.AcceptsDrag(_event); };
  Log::Guarded(_event.hit.Get(), [&] { _event.dragged = TargetOf<IDragHandler>(_event.hit, accepts); });
  Ref<SceneObject>& pressed = Pressed(PointerButton::Left);
  if (_event.dragged && _event.dragged != pressed) Send(std::exchange(pressed, {}), &IPressHandler::OnPointerUp);
  Send(_event.dragged, &IDragHandler::OnBeginDrag);
}

void Pointer::EndDrag() {
  _grabbed = {};
  if (_event.dragged) Send(TargetOf<IDropHandler>(_event.hit), &IDropHandler::OnDrop);
  Send(_event.dragged, &IDragHandler::OnEndDrag);
  // Cleared last, so that OnDrop and OnEndDrag can still read what was dragged.
  _event.dragged = {};
}

}  // namespace lk
