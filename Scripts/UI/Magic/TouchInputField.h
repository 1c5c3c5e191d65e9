#pragma once

#include <optional>

#include "Engine/Core/Callback.h"
#include "Engine/Scene/Component.h"
#include "Engine/UI/PointerEvent.h"
#include "Scripts/UI/Magic/KeyDirection.h"

namespace lk {

/// Turns a drag over its rectangle into a direction, or into nothing when it is too short.
class TouchInputField final : public Component, public IDragHandler {
 public:
  void Init(Callback<void(std::optional<KeyDirection>)> onInput) { _onInput = std::move(onInput); }

  void OnBeginDrag(const PointerEvent& event) override { _startPoint = event.pressPosition; }
  void OnEndDrag(const PointerEvent& event) override { _onInput(DirectionOf(event.position - _startPoint)); }
  void Describe(Fields& fields) override;

 private:
  std::optional<KeyDirection> DirectionOf(Vec2 swipe) const;

  /// In screen pixels.
  float _threshold = 0;

  Callback<void(std::optional<KeyDirection>)> _onInput;
  Vec2 _startPoint;
};

}  // namespace lk
