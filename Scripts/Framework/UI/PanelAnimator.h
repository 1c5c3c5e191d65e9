#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Tasks/Task.h"

namespace lk {

/// How a panel comes and goes. Each animation first completes the one that is still running.
class PanelAnimator : public Component {
 public:
  virtual void ShowPanel() = 0;
  /// Lets the pointer through at once, so that what lies below answers while the panel fades; ends with the
  /// animation, or with the animator.
  virtual Task<> HidePanel() = 0;
  virtual float AnimationDuration() const { return 0; }
};

}  // namespace lk
