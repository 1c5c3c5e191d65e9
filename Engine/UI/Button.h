#pragma once

#include "Engine/Core/Event.h"
#include "Engine/UI/Selectable.h"

namespace lk {

/// A plain button: a left click or Enter raises `OnClick`.
class Button final : public Selectable {
 public:
  Event<> OnClick;

  void OnSubmit() override { OnClick.Invoke(); }
};

}  // namespace lk
