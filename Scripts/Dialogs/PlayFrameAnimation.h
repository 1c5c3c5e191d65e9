#pragma once

#include <string>

#include "Engine/Serialization/Fields.h"

namespace lk {

/// An animation to play on one of a scene's named animators.
struct PlayFrameAnimation {
  void Describe(Fields& fields) {
    fields("_notAwait", NotAwait);
    fields("AnimatorName", AnimatorName);
    fields("AnimationName", AnimationName);
  }

  bool NotAwait = false;
  std::string AnimatorName;
  std::string AnimationName;
};

}  // namespace lk
