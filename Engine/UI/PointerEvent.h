#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Vec2.h"
#include "Engine/Input/Key.h"

namespace lk {

class SceneObject;

/// What the mouse or one finger is doing. Positions are screen pixels from the bottom-left corner.
struct PointerEvent {
  PointerButton button = PointerButton::Left;
  bool isTouch = false;
  Vec2 position;
  Vec2 delta;          ///< Movement since the last event.
  Vec2 pressPosition;  ///< Where the button went down.
  Vec2 wheel;
  Vec2 worldPosition;        ///< `position` as the main camera sees it.
  Ref<SceneObject> hit;      ///< The graphic's or collider's object under the pointer, if any.
  Ref<SceneObject> dragged;  ///< The object being dragged, if any.
};

// A component takes pointer events by implementing the interfaces below, on a rectangle or on a
// world collider alike. An event goes to the enabled handlers of the nearest object, from the one
// hit upwards, that has any. Only hovering tells every object on the way up.

class IHoverHandler : public virtual Object {
 public:
  virtual void OnPointerEnter(const PointerEvent&) {}
  virtual void OnPointerExit(const PointerEvent&) {}
};

/// A click is a release over the object that was pressed, unless another object took the press
/// over as a drag. All three buttons are reported.
class IPressHandler : public virtual Object {
 public:
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
  virtual void OnPointerClick(const PointerEvent&) {}
};

class IDragHandler : public virtual Object {
 public:
  /// A handler that declines is passed over, as if it were not there.
  virtual bool AcceptsDrag(const PointerEvent&) const { return true; }
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}
};

/// Told of a drag that ends over it, before the dragged object is.
class IDropHandler : public virtual Object {
 public:
  virtual void OnDrop(const PointerEvent& event) = 0;
};

class IWheelHandler : public virtual Object {
 public:
  virtual void OnWheel(const PointerEvent& event) = 0;
};

}  // namespace lk
