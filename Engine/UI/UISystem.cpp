/*
 * Feeds each frame's input events to pointers and keyboard navigation, and starts the layout of
 * the outermost canvases. One Dispatcher lives across frames, so a press in one frame can meet its
 * release in a later one. Each event and each canvas is guarded on its own, so that an error in
 * one does not hold up the rest.
 */
#include "Engine/UI/UISystem.h"

#include <map>

#include "Engine/Core/Log.h"
#include "Engine/Input/Input.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/KeyboardNavigation.h"
#include "Engine/UI/LayoutPass.h"
#include "Engine/UI/Pointer.h"

namespace lk::UISystem {
namespace {

struct Dispatcher {
  Pointer mouse{false};
  std::map<std::int64_t, Pointer> fingers;

  void operator()(const KeyEvent& event) const { KeyboardNavigation::Handle(event); }
  void operator()(const TextEvent& event) const { KeyboardNavigation::Handle(event); }
  void operator()(const MouseMoveEvent& event) { mouse.MoveTo(event.position); }
  void operator()(const MouseLeaveEvent& /*event*/) { mouse.Leave(); }
  void operator()(const WheelEvent& event) { mouse.Scroll(event.delta); }

  void operator()(const MouseButtonEvent& event) {
    // The pointer moves first, so that the press or release happens at the event's own position.
    mouse.MoveTo(event.position);
    event.isDown ? mouse.Press(event.button) : mouse.Release(event.button);
  }

  void operator()(const TouchEvent& event) {
    // Only a Began event adds a finger; events of a finger that is not in the map are dropped
    // below.
    if (event.phase == TouchPhase::Began) fingers.try_emplace(event.finger, true);
    const auto found = fingers.find(event.finger);
    if (found == fingers.end()) return;
    Pointer& finger = found->second;
    finger.MoveTo(event.position);
    if (event.phase == TouchPhase::Began) finger.Press(PointerButton::Left);
    if (event.phase == TouchPhase::Ended) {
      finger.Release(PointerButton::Left);
      finger.Leave();
      // Comes last, because `finger` refers into this entry and is gone after the erase.
      fingers.erase(found);
    }
  }
};

Dispatcher& TheDispatcher() {
  static Dispatcher dispatcher;
  return dispatcher;
}

void DropHiddenSelection() {
  const Ref<Selectable> selected = Selectable::Current();
  if (selected && !Canvas::IsShown(selected->Owner())) Selectable::SetCurrent({});
}

}  // namespace

void HandleInput() {
  Dispatcher& dispatcher = TheDispatcher();
  // Runs before the events, so that keys in this frame do not reach a selected control that is
  // hidden.
  Log::Guarded(nullptr, DropHiddenSelection);
  dispatcher.mouse.Refresh();
  for (const InputEvent& event : Input::Events()) Log::Guarded(nullptr, [&] { std::visit(dispatcher, event); });
}

void Layout() {
  Canvas::FollowCamera();
  // By index, since a label's listeners may switch canvases.
  for (size_t i = 0; i < Canvas::Live().size(); ++i) {
    const Canvas& canvas = *Canvas::Live()[i];
    if (canvas.IsOutermost()) Log::Guarded(&canvas, [&] { LayOut(canvas.Rectangle(), LayoutScope::Shown); });
  }
}

// Fingers still down are forgotten too, so their further events are ignored until a new Began.
void Reset() { TheDispatcher() = {}; }

}  // namespace lk::UISystem
