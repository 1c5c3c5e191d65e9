#pragma once

#include "Scripts/Cores/Input/InputCore.h"

/// The application's InputCore, reached from MainCore or from any origin under it, such as UIRoot or GameCore.
namespace lk::InputCoreShortcuts {

inline bool IsPressedThisFrame(const Asset<InputItem>& code, Ref<const IOrigin> origin) {
  return origin->GetPartUpwards<InputCore>()->IsPressedThisFrame(code);
}

inline bool IsInProgress(const Asset<InputItem>& code, Ref<const IOrigin> origin) {
  return origin->GetPartUpwards<InputCore>()->IsInProgress(code);
}

inline void Use(const Asset<InputItem>& code, Ref<const IOrigin> origin) {
  origin->GetPartUpwards<InputCore>()->Use(code);
}

}  // namespace lk::InputCoreShortcuts
