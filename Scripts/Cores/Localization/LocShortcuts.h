#pragma once

#include "Scripts/Cores/Localization/LocCore.h"

/// The application's LocCore, reached from MainCore or from any origin under it: UIRoot, GameCore, a LocationRoot.
namespace lk::LocShortcuts {

inline Ref<LocCore> LocCoreOf(Ref<const IOrigin> origin) { return origin->GetPartUpwards<LocCore>(); }

inline std::string GetLoc(Ref<const IOrigin> origin, std::string_view key) { return LocCoreOf(origin)->GetLoc(key); }

inline const Asset<LocCoreSpecialWords>& GetSpecialWords(Ref<const IOrigin> origin) {
  return LocCoreOf(origin)->SpecialWords();
}

inline void SubscribeLoc(Ref<ITextLabel> label, std::string_view key, Ref<const IOrigin> origin) {
  LocCoreOf(origin)->Subscribe(label, key);
}

/// Safe while the roots are being torn down, in whatever order.
inline void UnsubscribeLoc(Ref<ITextLabel> label, Ref<const IOrigin> origin) {
  if (origin && LocCoreOf(origin)) LocCoreOf(origin)->Unsubscribe(label);
}

}  // namespace lk::LocShortcuts
