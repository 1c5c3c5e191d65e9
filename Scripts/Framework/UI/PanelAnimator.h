#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Tasks/Task.h"

namespace lk {

/// How a panel comes and goes. Each animation first completes the one that is still running.
class PanelAnimator : public Component {
 public:
  virtual void ShowPanel() = 0;
  /// Ends with the animation, or with the animator.
  virtual Task<> HidePanel() = 0;
  virtual float AnimationDuration() const { return 0; }
};

}  // namespace lk
