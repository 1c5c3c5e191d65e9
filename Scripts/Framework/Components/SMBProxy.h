#pragma once

#include "Engine/Animation/StateBehaviour.h"
#include "Engine/Core/Event.h"

namespace lk {

/// Tells its listeners when the animator state that owns it is entered and left.
class SMBProxy final : public StateBehaviour {
 public:
  Event<const AnimatorStateInfo&> OnStateEnterEvent;
  Event<const AnimatorStateInfo&> OnStateExitEvent;

  void OnStateEnter(const AnimatorStateInfo& state) override { OnStateEnterEvent.Invoke(state); }
  void OnStateExit(const AnimatorStateInfo& state) override { OnStateExitEvent.Invoke(state); }
};

}  // namespace lk
