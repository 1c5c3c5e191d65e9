/*
 * Keeps the expedition mode's lasting data and handles a run's pay-out, end, music and save. The
 * equipment, squad and last difficulty in _data outlive a run, while _expedition and
 * _expeditionView belong to one run and are dropped together by ClearExpedition. Whatever needs
 * the run's player must fetch it before that call. The saved journey is not kept up to date during
 * play but taken from the model whenever a save is asked for.
 */
#include "Scripts/GameSystems/Expeditions/ExpeditionsCore.h"

#include <algorithm>
#include <utility>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Core/Math.h"
#include "Engine/Serialization/Codecs.h"
#include "Engine/Serialization/Serializer.h"
#include "Scripts/Cores/Audio/AudioCore.h"
#include "Scripts/Cores/Audio/AudioCoreExtension.h"
#include "Scripts/Cores/Data/SaveExtensions.h"
#include "Scripts/Cores/Game/GameCore.h"
#include "Scripts/Cores/Game/MyException.h"
#include "Scripts/Cores/Game/SafeExtensions.h"
#include "Scripts/Cores/Location/LocationManager.h"
#include "Scripts/Cores/Main/MainCore.h"
#include "Scripts/Cores/Messages/MessageCore.h"
#include "Scripts/Cores/Resources/ItemSettings.h"
#include "Scripts/Cores/Save/GamePreset.h"
#include "Scripts/Cores/Save/GameSave.h"
#include "Scripts/Cores/Save/SaveUtility.h"
#include "Scripts/Framework/Collections/RandomPickers.h"
#include "Scripts/Framework/UI/UIRoot.h"
#include "Scripts/GameSystems/Expeditions/Battle/CreatureSettings.h"
#include "Scripts/GameSystems/Expeditions/Battle/View/BattleView.h"
#include "Scripts/GameSystems/Expeditions/Equipment/EquipmentState.h"
#include "Scripts/GameSystems/Expeditions/Equipment/PlayerEquipment.h"
#include "Scripts/GameSystems/Expeditions/Loot/LootItem.h"
#include "Scripts/GameSystems/Expeditions/Map/ExpeditionMapRoot.h"
#include "Scripts/GameSystems/Expeditions/Settings/ExpeditionDifficultSettings.h"
#include "Scripts/GameSystems/Expeditions/Settings/ExpeditionMapSettings.h"
#include "Scripts/GameSystems/Expeditions/Settings/ExpeditionStats.h"
#include "Scripts/GameSystems/Expeditions/View/ViewProvider.h"

namespace lk {

void ExpeditionsCore::OnAwake() {
  CreateHolder();
  _battleView = GetPart<BattleView>();
}

// Ends the run first, so the map has already been removed when the held parts are disabled.
void ExpeditionsCore::Disable() {
  ClearExpedition();
  Holder().Disable();
}

std::vector<Asset<PlayerEquipment>> ExpeditionsCore::WornEquipment() const {
  std::vector<Asset<PlayerEquipment>> worn;
  for (const auto& state : _data._equipments) {
    // A worn piece without an asset is left out, so callers can dereference every entry, as
    // CreatePlayer does.
    if (state->IsActive && state->GetAsset()) worn.push_back(state->GetAsset());
  }
  return worn;
}

Ref<EquipmentState> ExpeditionsCore::AddNewItem(const Asset<PlayerEquipment>& equipment) {
  if (!equipment) return {};
  // Pieces are matched by GUID, so adding one that is already owned returns its present state,
  // with its flags untouched, instead of a duplicate.
  const auto owned = std::ranges::find(_data._equipments, equipment->Guid(), &EquipmentState::AssetGUID);
  if (owned != _data._equipments.end()) return *owned;
  return _data._equipments.emplace_back(std::make_shared<EquipmentState>(equipment));
}

PlayerState::PlayerStats ExpeditionsCore::GetStats(const Rules& rules) const {
  return {.JourneyName = rules.Guid(),
          .Name = Origin()->GetGameSave()->GetSpecialWord("[hero_name]"),
          .MaxHealth = _upgrades->StartHp(),
          .Camp = _upgrades->MaxCamp(),
          .DeckSize = _upgrades->DeckSize(),
          .DeckCost = _upgrades->DeckCost(),
          .CardsInHand = _upgrades->CardsInHand(),
          .InventorySize = _upgrades->InventorySize()};
}

PlayerState::PlayerStats ExpeditionsCore::GetStats(const Rules& rules, const Difficulty& difficult) const {
  PlayerState::PlayerStats stats = GetStats(rules);
  // The sum stops at the integer limit instead of wrapping. A base of 40 with a bonus of 10 gives
  // 50. The other statistics, apart from the enemy health modifier, do not depend on the
  // difficulty.
  stats.MaxHealth = SaturatingAdd(stats.MaxHealth, difficult->BonusHealth());
  stats.EnemyHealthMod = difficult->EnemyHealthMod();
  return stats;
}

ExpeditionResults ExpeditionsCore::GetResourcesResult(const PlayerState& data) {
  ExpeditionResults results;
  const auto add = [&](const Asset<ItemSettings>& item, int count) {
    // Counts of the same resource add up across both sources. Two items worth 3 and 4 of it, with
    // 5 more in the pocket, give 12.
    results.Set(item, SaturatingAdd(results.ValueOr(item), count));
  };
  for (const auto& item : data.Inventory) {
    for (const ResourcePair& pair : item->GetAsset()->Cost()) add(pair.Item, pair.Count);
  }
  for (const auto& [item, count] : data.ResourcesPocket) add(item, count);
  return results;
}

// Runs once per inventory entry, so two entries with the same asset run its actions twice.
void ExpeditionsCore::ConvertItems(const PlayerState& data, GameCore& core) {
  for (const auto& item : data.Inventory) {
    SafeExtensions::SafeInvoke(item->GetAsset()->ConvertActions(), core, item->GetAsset().Get());
  }
}

void ExpeditionsCore::JourneyRegularEnd() {
  // Fetched first, since Expedition() is empty after ClearExpedition. The shared pointer keeps the
  // inventory and pocket readable until the end of this method.
  const std::shared_ptr<PlayerState> player = Expedition()->GetPlayerState();
  ConvertItems(*player, *Origin());
  LocationManagerShortcuts::LocationManager(Origin())->SwapFromExpedition(GetResourcesResult(*player));
  ClearExpedition();
}

void ExpeditionsCore::JourneyEndByUI() {
  const Ref<MainCore> main = Origin()->Origin();
  // Nothing ends here; EndByUI is passed on as the message's callback.
  MainCoreExt::MessageCore(main)->JourneyExitBeforeEnd().ShowMessage(main, Bind(this, &ExpeditionsCore::EndByUI));
}

void ExpeditionsCore::EndByUI() {
  // The run may have ended while the message was open, and then no second trip home must start.
  if (!_expedition) return;
  ClearExpedition();
  LocationManagerShortcuts::LocationManager(Origin())->SwapFromExpedition({});
}

void ExpeditionsCore::ClearExpedition() {
  // The members are emptied before End and Destroy are called, so a nested call finds nothing left
  // to end. Without a run both blocks are skipped, which lets CreateRun and Disable call this
  // unconditionally. The battle view is disabled in either case, so OnAwake must have found it.
  if (const auto run = std::exchange(_expedition, nullptr)) run->End();
  if (const Ref<ExpeditionMapRoot> map = std::exchange(_expeditionView, nullptr)) {
    // Removed before its object is destroyed, so the part list does not keep a map that is gone.
    Remove(map);
    map->Owner().Destroy();
  }
  _battleView->DisablePart();
}

void ExpeditionsCore::ResumeMapMusic() {
  // Leaves every source but the regular one alone, so a track that already plays on a special
  // layer is not started again.
  if (AudioCoreExtension::AudioCoreOf(this)->CurrentSource() != MusicSource::Regular) return;
  AudioCoreExtension::PlayLoopClipOnSource(_mapClip, this, MusicSource::SpecialLayer0);
}

void ExpeditionsCore::PlayBattleMusic(const Asset<AudioClip>& clip) {
  // Uses a different layer from the map's clip, which plays on SpecialLayer0.
  AudioCoreExtension::PlayLoopClipOnSource(clip ? clip : GetRandomOrDefault(_battleClips), this,
                                           MusicSource::SpecialLayer1);
}

Node ExpeditionsCore::GetDataObject() {
  // Emptied before the check, so a save made between runs does not carry an earlier journey.
  _data._currentExpedition.reset();
  if (_expedition) _data._currentExpedition = _expedition->Save();
  return Serializer::ToNode(_data);
}

Task<> ExpeditionsCore::LoadData(Bytes data) {
  // Reset first, so data that fails to deserialize leaves an empty state and not the values held
  // before. The error is reported and loading goes on.
  _data = {};
  try {
    _data = SaveUtility::DeserializeOrDefault<Data>(data);
  } catch (const DataError& error) {
    MyException::HandledException(error, this);
  }
  co_await SaveExtensions::LoadAll(_data._equipments);
}

ExpeditionsCore::Data ExpeditionsCore::Data::Of(const GamePreset& preset) {
  Data data;
  // The preset gives equipment alone; the squad, the journey and the last difficulty start empty.
  for (const EquipmentPreset& entry : preset.Equipments()) data._equipments.push_back(entry.ToState());
  return data;
}

void ExpeditionsCore::Data::Describe(Fields& fields) {
  // These keys name the values in the save, so a renamed key would no longer match what existing
  // saves hold.
  fields("_equipments", _equipments);
  fields("_squad", _squad);
  fields("_currentExpedition", _currentExpedition);
  fields("_lastDifficult", _lastDifficult);
}

void ExpeditionsCore::Describe(Fields& fields) {
  // Authored settings, described apart from Data so that they do not go into the save.
  fields("_playerCreature", _playerCreature);
  fields("_upgrades", _upgrades);
  fields("_mapClip", _mapClip);
  fields("_battleClips", _battleClips);
}

}  // namespace lk
