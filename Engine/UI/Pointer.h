#pragma once

#include <array>
#include <vector>

#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/PointerEvent.h"

namespace lk {

/// The mouse or one finger: it remembers what it hovers, presses and drags, and tells their handlers.
class Pointer {
 public:
  explicit Pointer(bool isTouch) { _event.isTouch = isTouch; }

  /// The nearest object from `hit` upwards with a live handler of that kind.
  template <class Handler>
  static Ref<SceneObject> TargetOf(Ref<SceneObject> hit) {
    return TargetOf<Handler>(hit, [](const Handler& /*handler*/) { return true; });
  }

  void MoveTo(Vec2 position);
  /// Looks again at what is under the pointer, which may have changed while it stood still.
  void Refresh();
  void Press(PointerButton button);
  void Release(PointerButton button);
  void Scroll(Vec2 wheel);
  void Leave();

 private:
  template <class Handler, class Accepts>
  static Ref<SceneObject> TargetOf(Ref<SceneObject> hit, Accepts accepts) {
    for (; hit; hit = hit->Parent()) {
      for (const auto& component : hit->Components()) {
        const auto* handler = component->IsLive() ? dynamic_cast<const Handler*>(component.get()) : nullptr;
        if (handler && accepts(*handler)) return hit;
      }
    }
    return {};
  }

  template <class Handler>
  void Send(Ref<SceneObject> target, void (Handler::*method)(const PointerEvent&)) const;

  void Locate(Vec2 position);
  void Hover(Ref<SceneObject> hit);
  void BeginDrag();
  void EndDrag();
  Ref<SceneObject>& Pressed(PointerButton button) { return _pressed[static_cast<size_t>(button)]; }

  PointerEvent _event;
  bool _isPresent = false;
  std::vector<Ref<SceneObject>> _hovered;  // From the outermost object to the one hit.
  std::array<Ref<SceneObject>, 3> _pressed;
  Ref<SceneObject> _grabbed;  // What the left button went down on, until it has moved far enough to be a drag.
};

}  // namespace lk
