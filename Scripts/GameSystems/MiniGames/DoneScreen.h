#pragma once

#include "Engine/Core/Callback.h"
#include "Engine/Scene/Component.h"
#include "Engine/Tweens/Tween.h"
#include "Engine/UI/PointerEvent.h"

namespace lk {

class CanvasGroup;

/// The veil that comes over a finished level and waits for one click.
class DoneScreen final : public Component, public IPressHandler {
 public:
  void Show(Callback<void()> onClick);
  void Hide();

  void OnPointerClick(const PointerEvent& event) override;
  void Describe(Fields& fields) override;

 private:
  Ref<CanvasGroup> _group;

  Callback<void()> _doneHandler;
  Sequence _appearing;
};

}  // namespace lk
