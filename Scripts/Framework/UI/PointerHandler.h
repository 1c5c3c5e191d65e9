/*
 * Passes each pointer callback straight on to the event of the same purpose, with no state or
 * filtering of its own. Listeners run inside the callback and get the same event object by
 * reference.
 */
#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"
#include "Engine/UI/PointerEvent.h"

namespace lk {

/// Turns what the pointer does to a rectangle or a world collider into events.
class PointerHandler final : public Component, public IHoverHandler, public IPressHandler {
 public:
  // `PanelBase` listens here for clicks on its close area, from showing the panel until its close
  // starts.
  Event<const PointerEvent&> OnClickEvent;
  Event<const PointerEvent&> OnPointerEnterEvent;
  Event<const PointerEvent&> OnPointerExitEvent;
  Event<const PointerEvent&> OnPointerDownEvent;
  Event<const PointerEvent&> OnPointerUpEvent;

  void OnPointerClick(const PointerEvent& event) override { OnClickEvent.Invoke(event); }
  void OnPointerEnter(const PointerEvent& event) override { OnPointerEnterEvent.Invoke(event); }
  void OnPointerExit(const PointerEvent& event) override { OnPointerExitEvent.Invoke(event); }
  void OnPointerDown(const PointerEvent& event) override { OnPointerDownEvent.Invoke(event); }
  void OnPointerUp(const PointerEvent& event) override { OnPointerUpEvent.Invoke(event); }
};

}  // namespace lk
