#pragma once

#include <vector>

#include "Engine/Assets/Asset.h"
#include "Scripts/Cores/Game/IGameAction.h"
#include "Scripts/UI/Magic/MagicDifficulty.h"

namespace lk {

class GameFieldSettings;
class GameSceneSettings;
class PlayerEquipment;

/// Opens the arrow game and goes on with the scene for its outcome. A replay from the gallery counts as won.
class StartArrowGame final : public INotClosePanelDialogAction, public IAvailInMemory, public ITriggerAction {
 public:
  void Invoke(GameCore& core) override;
  void Describe(Fields& fields) override;

 private:
  MagicDifficulty _difficulty = MagicDifficulty::VeryEasy;
  Asset<GameSceneSettings> _success;
  /// Without one, a failed game starts over.
  Asset<GameSceneSettings> _failSuccess;
};

class StartMatch3 final : public ITriggerAction {
 public:
  void Invoke(GameCore& core) override;
  void Describe(Fields& fields) override;

 private:
  Asset<GameFieldSettings> _settings;
};

/// Gives equipment to the player, or puts it on offer in the shop.
class OpenEquipment final : public ILootAction, public IDialogAction, public IStoryAction, public ITriggerAction {
 public:
  enum class Logic { GiveToStorage, OpenInShop };

  void Invoke(GameCore& core) override;
  void Describe(Fields& fields) override;

  const std::vector<Asset<PlayerEquipment>>& Equipments() const { return _equipments; }

 private:
  std::vector<Asset<PlayerEquipment>> _equipments;
  Logic _logic = Logic::GiveToStorage;
};

}  // namespace lk
