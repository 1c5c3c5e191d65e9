#pragma once

#include "Engine/Core/Callback.h"
#include "Scripts/Cores/Game/GameCore.h"
#include "Scripts/Cores/Main/MainCore.h"
#include "Scripts/Dialogs/GameSceneSettings.h"

namespace lk {

/// A callback that plays the scene, unless the game has been left by then. Without a scene it is empty.
inline Callback<void()> PlayLater(const Asset<GameSceneSettings>& scene, const GameCore& core) {
  if (!scene) return {};
  // A replay from the gallery has no session to leave.
  const CancellationToken session = core.IsEnabled() ? core.SessionToken() : CancellationToken();
  return [scene, session, root = core.Origin()] {
    if (!session.IsCancelled()) scene->PlayScene(*root);
  };
}

}  // namespace lk
