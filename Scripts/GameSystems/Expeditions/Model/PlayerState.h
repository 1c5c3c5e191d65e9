#pragma once

#include "Engine/Core/OrderedMap.h"
#include "Scripts/Cores/Resources/ItemSettings.h"
#include "Scripts/GameSystems/Expeditions/Battle/CreatureSettings.h"
#include "Scripts/GameSystems/Expeditions/Cards/CardEntity.h"
#include "Scripts/GameSystems/Expeditions/Loot/LootItem.h"

namespace lk {

/// A buff that the hero starts the next few battles with.
struct TempBuff {
  BuffPreset Preset;
  int BattlesLeft = 0;
};

/// What the hero has during one expedition. Shared-owned; events and screens edit it in place.
class PlayerState final : public virtual Object {
 public:
  /// The run's numbers: the base values plus those of the difficulty and the worn equipment.
  struct PlayerStats {
    /// A side of the inventory grid is never longer than this after a load, whatever the save says.
    static constexpr int kMaxInventorySide = 32;

    void Describe(Fields& fields);

    std::string JourneyName;
    std::string Name;
    /// The hero's health in every battle of the run, as the preparation screen shows it.
    int MaxHealth = 0;
    int Camp = 0;
    int DeckSize = 0;
    int DeckCost = 0;
    int CardsInHand = 0;
    int BonusStartCardCount = 0;
    float EnemyHealthMod = 0;
    Vec2Int InventorySize;
    std::vector<std::shared_ptr<BuffSettingsState>> ItemsBuffs;
  };

  /// The saved form.
  struct Data {
    struct BuffPresetData {
      void Describe(Fields& fields);

      std::shared_ptr<BuffSettingsState> Buff;
      int Count = 0;
      int BattlesLeft = 0;
    };

    void Describe(Fields& fields);

    OrderedMap<std::shared_ptr<ItemSettingsState>, int> ResourcesPocket;
    OrderedMap<std::shared_ptr<BuffSettingsState>, BuffPresetData> TempBuffs;
    OrderedMap<int, int> WinsByDifficult;
    std::vector<std::shared_ptr<BattlePlayerCreatureState>> PlayerSquad;
    std::vector<std::shared_ptr<LootItemState>> Inventory;
    std::vector<std::shared_ptr<CardSettingsState>> EquipAbilities;
    int ReceiptDropped = 0;
    PlayerStats Stats;
  };

  /// Drops every record whose asset is gone.
  static Task<std::shared_ptr<PlayerState>> Load(Data data);
  Data Save() const;

  const std::string& JourneyName() const { return Stats.JourneyName; }
  const std::string& Name() const { return Stats.Name; }
  int MaxHealth() const { return Stats.MaxHealth; }
  Vec2Int InventorySize() const { return Stats.InventorySize; }

  OrderedMap<Asset<ItemSettings>, int> ResourcesPocket;
  OrderedMap<Asset<BuffSettings>, TempBuff> TempBuffs;
  OrderedMap<int, int> WinsByDifficult;
  PlayerStats Stats;
  int ReceiptDropped = 0;
  /// The run's deck.
  std::vector<std::shared_ptr<CardEntity>> EquipAbilities;
  std::vector<std::shared_ptr<LootItemState>> Inventory;
  /// The hero first, then the companions.
  std::vector<std::shared_ptr<BattlePlayerCreatureState>> PlayerSquad;
};

}  // namespace lk
