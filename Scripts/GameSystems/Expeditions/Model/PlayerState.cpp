/*
 * Turns the hero's run state into a record that can be saved and back. Save wraps live assets in
 * state objects, and Load first loads what those states refer to, then builds a fresh PlayerState
 * from them. The Describe functions tie each value to its key in the save, so a changed key would
 * no longer match existing saves.
 */
#include "Scripts/GameSystems/Expeditions/Model/PlayerState.h"

#include <algorithm>

#include "Engine/Serialization/Fields.h"

namespace lk {

void PlayerState::PlayerStats::Describe(Fields& fields) {
  fields("JourneyName", JourneyName);
  fields("Name", Name);
  fields("MaxHealth", MaxHealth);
  fields("Camp", Camp);
  fields("DeckSize", DeckSize);
  fields("DeckCost", DeckCost);
  fields("CardsInHand", CardsInHand);
  fields("BonusStartCardCount", BonusStartCardCount);
  fields("EnemyHealthMod", EnemyHealthMod);
  fields("InventorySize", InventorySize);
  fields("ItemsBuffs", ItemsBuffs);
}

void PlayerState::Data::BuffPresetData::Describe(Fields& fields) {
  fields("_buff", Buff);
  fields("_count", Count);
  fields("_battlesLeft", BattlesLeft);
}

void PlayerState::Data::Describe(Fields& fields) {
  fields("ResourcesPocket", ResourcesPocket);
  fields("TempBuffs", TempBuffs);
  fields("WinsByDifficult", WinsByDifficult);
  fields("_playerSquad", PlayerSquad);
  fields("_inventory", Inventory);
  fields("_equipAbilities", EquipAbilities);
  fields("_receiptDropped", ReceiptDropped);
  fields("_playerStats", Stats);
}

// Lists that already hold state objects are copied as they are. Cards, resources and temporary
// buffs hold live assets, so each is wrapped in a new state below.
PlayerState::Data PlayerState::Save() const {
  Data data;
  data.WinsByDifficult = WinsByDifficult;
  data.PlayerSquad = PlayerSquad;
  data.Inventory = Inventory;
  data.ReceiptDropped = ReceiptDropped;
  data.Stats = Stats;
  // Of a card only its settings go into the record. Load makes a new CardEntity from them, so
  // anything else that a card holds does not survive a save.
  for (const auto& card : EquipAbilities)
    data.EquipAbilities.push_back(std::make_shared<CardSettingsState>(card->Settings()));
  for (const auto& [item, count] : ResourcesPocket)
    data.ResourcesPocket.Set(std::make_shared<ItemSettingsState>(item), count);
  // The buff is written twice, as the key and inside the record, since the preset carries its own
  // reference.
  for (const auto& [buff, temp] : TempBuffs) {
    data.TempBuffs.Set(std::make_shared<BuffSettingsState>(buff),
                       {std::make_shared<BuffSettingsState>(temp.Preset.Buff), temp.Preset.Count, temp.BattlesLeft});
  }
  return data;
}

// The lists are loaded while still in the record, because the moves and GetAsset calls further
// down need them finished.
Task<std::shared_ptr<PlayerState>> PlayerState::Load(Data data) {
  co_await SaveExtensions::LoadAll(data.PlayerSquad);
  co_await SaveExtensions::LoadAll(data.Stats.ItemsBuffs);
  co_await SaveExtensions::LoadAll(data.Inventory);
  co_await SaveExtensions::LoadAll(data.ResourcesPocket);
  co_await SaveExtensions::LoadAll(data.TempBuffs);
  co_await SaveExtensions::LoadAll(data.EquipAbilities);

  auto state = std::make_shared<PlayerState>();
  state->PlayerSquad = std::move(data.PlayerSquad);
  state->WinsByDifficult = std::move(data.WinsByDifficult);
  state->Inventory = std::move(data.Inventory);
  state->ReceiptDropped = data.ReceiptDropped;
  state->Stats = std::move(data.Stats);
  Vec2Int& size = state->Stats.InventorySize;
  // Bounds each side separately: a saved size of 40 by -2 becomes 32 by 0.
  size = {std::clamp(size.x, 0, PlayerStats::kMaxInventorySide), std::clamp(size.y, 0, PlayerStats::kMaxInventorySide)};

  for (const auto& [item, count] : data.ResourcesPocket) state->ResourcesPocket.Set(item->GetAsset(), count);
  for (const auto& [buff, saved] : data.TempBuffs) {
    // The buff inside the record is a reference apart from the key, so it is loaded here on its
    // own. An entry with no such buff, or whose asset is still empty after loading, is left out.
    if (!saved.Buff) continue;
    co_await saved.Buff->Load();
    if (saved.Buff->GetAsset())
      state->TempBuffs.Set(buff->GetAsset(), {{saved.Buff->GetAsset(), saved.Count}, saved.BattlesLeft});
  }
  for (const auto& card : data.EquipAbilities)
    state->EquipAbilities.push_back(std::make_shared<CardEntity>(card->GetAsset()));
  co_return state;
}

}  // namespace lk
