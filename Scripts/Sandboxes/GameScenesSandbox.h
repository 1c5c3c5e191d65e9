/*
 * Once the session runs, plays the chosen scene, handing it the origin of the game core.
 */
#pragma once

#include "Scripts/Cores/Game/GameCore.h"
#include "Scripts/Cores/Main/MainCore.h"
#include "Scripts/Dialogs/GameSceneSettings.h"
#include "Scripts/Sandboxes/ASandbox.h"

namespace lk {

/// Plays one dialog or interactable scene.
class GameScenesSandbox final : public ASandbox {
 public:
  void Describe(Fields& fields) override {
    ASandbox::Describe(fields);
    fields("_scene", _scene);
  }

 private:
  // The scene is dereferenced without a check, so it must be set.
  void Jump(GameCore& core) override { _scene->PlayScene(*core.Origin()); }

  Asset<GameSceneSettings> _scene;
};

}  // namespace lk
