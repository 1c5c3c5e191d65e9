#pragma once

#include <string>

#include "Engine/Scene/Component.h"
#include "Engine/Tweens/Tween.h"

namespace lk {

class Label;

/// A counter that jumps when its text changes.
class PunchText final : public Component {
 public:
  void SetValue(const std::string& value);
  void SetValueSilence(const std::string& value);

  void Describe(Fields& fields) override;

 private:
  Ref<Label> _text;
  float _duration = 0.3F;
  float _punch = 0.4F;

  std::string _value;
  Tween _tween;
};

}  // namespace lk
