#pragma once

#include "Engine/Core/Event.h"
#include "Engine/UI/Selectable.h"

namespace lk {

/// A control that a click or Enter turns on and off. Its `Mark` object shows while it is on.
class Toggle final : public Selectable {
 public:
  Event<bool> OnValueChanged;

  bool IsOn() const { return _isOn; }
  void SetOn(bool isOn);
  void SetOnWithoutNotify(bool isOn);

  void OnSubmit() override;
  void Describe(Fields& fields) override;

 protected:
  void OnEnabled() override;

 private:
  bool _isOn = false;
  Ref<SceneObject> _mark;
};

}  // namespace lk
