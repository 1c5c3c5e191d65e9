#pragma once

#include <string>

#include "Engine/Serialization/Fields.h"

namespace lk {

/// An animation to play on one of a scene's named animators.
struct PlayFrameAnimation {
  void Describe(Fields& fields);

  /// The content check of a speech bubble's id, which the scene's view looks up in the same way as its animators.
  static Reader::Check CheckBubble(std::string id);

  bool NotAwait = false;
  std::string AnimatorName;
  std::string AnimationName;
};

}  // namespace lk
