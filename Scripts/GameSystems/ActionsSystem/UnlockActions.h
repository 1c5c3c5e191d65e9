#pragma once

#include "Engine/Assets/Asset.h"
#include "Scripts/Cores/Game/IGameAction.h"

namespace lk {

class BuildingSettings;
class GameCore;
class MemoryItemSettings;

/// Opens an entry of the memory gallery, for this game and every other.
class AddMemoryItem final : public IDialogAction {
 public:
  void Invoke(GameCore& core) override;
  void Describe(Fields& fields) override;

 private:
  Asset<MemoryItemSettings> _memoryItem;
};

/// Gives the player a blueprint.
class VaultBlueprintAction final : public IDialogAction {
 public:
  void Invoke(GameCore& core) override;
  void Describe(Fields& fields) override;

 private:
  Asset<BuildingSettings> _blueprint;
};

}  // namespace lk
