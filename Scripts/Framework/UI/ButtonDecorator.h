#pragma once

#include <memory>
#include <vector>

#include "Engine/Scene/Component.h"

namespace lk {

class Image;

/// Numbered like the toolkit's `SelectionState`.
enum class DecorationState { Normal, Highlighted, Pressed, Selected, Disabled };

/// When a button submits: on a click, after it has been held for a time, or as soon as it is selected or hovered.
enum class SubmitLogic { Press, Hold, Select };

/// One authored change of a button's look.
class ADecorationAction : public virtual Object {
 public:
  virtual void Apply() = 0;
};

/// The look of each state of the `DecorationButton` beside it, and the way that button submits.
class ButtonDecorator final : public Component {
 public:
  using Actions = std::vector<std::shared_ptr<ADecorationAction>>;

  SubmitLogic GetSubmitLogic() const { return _submitLogic; }

  void IncreaseHoldingTime(float delta);
  void ResetHolding();
  bool IsHoldPass() const { return _submitLogic != SubmitLogic::Hold || _holdTimePassed >= _holdTime; }

  /// A hovered button looks like a selected one.
  void DecorateTransition(DecorationState state);
  static void ApplyState(const Actions& actions);

  void Describe(Fields& fields) override;

 private:
  Actions _default;
  Actions _selected;
  Actions _pressed;
  Actions _disabled;
  SubmitLogic _submitLogic = SubmitLogic::Press;
  float _holdTime = 0.5F;
  Ref<Image> _holdProgress;

  float _holdTimePassed = 0;
};

}  // namespace lk
