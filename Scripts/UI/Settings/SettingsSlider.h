#pragma once

#include "Engine/Core/Callback.h"
#include "Engine/Scene/Component.h"

namespace lk {

class Label;
class Slider;

/// A slider for a whole number, with the number shown beside it.
class SettingsSlider final : public Component {
 public:
  /// A value outside the range is brought into it and reported.
  void Set(int min, int max, int current, Callback<void(int)> onChange);
  void Describe(Fields& fields) override;

 private:
  void OnCreated() override;

  void OnValueChanged(float value);

  Ref<Slider> _slider;
  Ref<Label> _value;
  Callback<void(int)> _onValueChange;
};

}  // namespace lk
