/*
 * Works out an action's state on demand from the keys that Input::UpdateActions last recorded; an
 * action without keys is never in progress.
 */
#include "Engine/Input/InputAction.h"

#include <algorithm>

#include "Engine/Input/Input.h"
#include "Engine/Serialization/Fields.h"

namespace lk {

bool InputAction::IsInProgress() const { return _isEnabled && std::ranges::any_of(_keys, Input::IsHeldForActions); }

std::string InputAction::ToString() const {
  std::string text;
  for (const Key key : _keys) text.append(text.empty() ? "" : ", ").append(EnumName(key));
  return text;
}

void InputAction::Describe(Fields& fields) { fields("Keys", _keys); }

}  // namespace lk
