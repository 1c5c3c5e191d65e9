/*
 * Records what a character remembers and lists the saved fields.
 */
#include "Scripts/GameSystems/CharsCore/CharacterState.h"

#include "Engine/Core/Math.h"

namespace lk {

void CharacterState::Remember(const std::string& tagGuid, int value) {
  // Stops at the limits of int: at the maximum, adding 5 changes nothing instead of wrapping to a
  // negative reputation.
  _storyValue = SaturatingAdd(_storyValue, value);
  // A repeated id is kept once, though its value above counts again.
  _storyTags.Add(tagGuid);
  _isHaveNew = true;
}

void CharacterState::Describe(Fields& fields) {
  AssetState::Describe(fields);
  fields("_dialogCash", _dialogCash);
  fields("_isKnowName", _isKnowName);
  fields("_storyValue", _storyValue);
  fields("_storyTags", _storyTags);
  fields("IsHaveNew", _isHaveNew);
}

}  // namespace lk
