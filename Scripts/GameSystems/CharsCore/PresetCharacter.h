#pragma once

#include "Scripts/GameSystems/CharsCore/CharacterSettings.h"

namespace lk {

/// A character who is already met when a new game starts.
struct PresetCharacter {
  void Describe(Fields& fields) {
    fields("Character", Character);
    fields("_isKnowName", IsKnowName);
  }

  Asset<CharacterSettings> Character;
  bool IsKnowName = false;
};

}  // namespace lk
