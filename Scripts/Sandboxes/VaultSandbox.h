/*
 * A sandbox with one setting, the scene that the session moves to once it runs.
 */
#pragma once

#include "Scripts/Cores/Data/SceneAssetReference.h"
#include "Scripts/Sandboxes/ASandbox.h"

namespace lk {

class GameCore;

/// Goes to the vault.
class VaultSandbox final : public ASandbox {
 public:
  void Describe(Fields& fields) override;

 private:
  void Jump(GameCore& core) override;

  SceneAssetReference _vaultScene;
};

}  // namespace lk
