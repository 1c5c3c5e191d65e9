#pragma once

#include <cstddef>

#include "Engine/Core/Object.h"

namespace lk {

/// Where one layer of an animator stands.
struct AnimatorStateInfo {
  /// `Animator::HashOf` the state's name; 0 for a layer without states.
  size_t NameHash = 0;
  /// In seconds, at the state's speed.
  float Length = 0;
  /// The lengths played since the state was entered. It grows past 1.
  float NormalizedTime = 0;
  bool IsLooping = false;
};

/// Code that an animator's state lists under "Behaviours" and owns.
class StateBehaviour : public virtual Object {
 public:
  virtual void OnStateEnter(const AnimatorStateInfo& /*state*/) {}
  virtual void OnStateExit(const AnimatorStateInfo& /*state*/) {}
};

}  // namespace lk
