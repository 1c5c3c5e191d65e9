#pragma once

#include <string>

#include "Scripts/Cores/Data/SceneAssetReference.h"
#include "Scripts/Cores/Game/SafeExtensions.h"

namespace lk {

/// A location's way back, which the HUD offers while all its conditions pass.
struct ReturnButtonData {
  void Describe(Fields& fields) {
    fields("_text", Text);
    fields("_additionalDescription", AdditionalDescription);
    fields("_conditions", Conditions);
    fields("_target", Target);
  }

  std::string Text;
  std::string AdditionalDescription;
  Authored<ITriggerCondition> Conditions;
  SceneAssetReference Target;
};

}  // namespace lk
