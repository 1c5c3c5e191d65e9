#pragma once

#include <string>
#include <vector>

#include "Engine/Scene/Component.h"

namespace lk {

/// Drives one named part of a scene's picture.
class SceneAnimator : public Component {
 public:
  virtual std::string CurrentAnimation() const = 0;
  /// Whether a step that waits for this part may go on.
  virtual bool IsEnd() const = 0;
  /// The names that it can play.
  virtual std::vector<std::string> Animations() const = 0;
  virtual void Play(const std::string& animationName) = 0;
  /// For a view that has just been made: skips the transition, where the kind has one.
  virtual void SetForcedAnimation(const std::string& animationName) { Play(animationName); }
};

}  // namespace lk
