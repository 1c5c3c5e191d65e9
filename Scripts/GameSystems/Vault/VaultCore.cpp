/*
 * Keeps the record of which blueprints are held and which buildings stand, and saves and loads it.
 * Opening a blueprint adds it to the first list; building adds an entry with the slot's guid to
 * the second and may use the blueprint up. Entries are compared by asset guid.
 */
#include "Scripts/GameSystems/Vault/VaultCore.h"

#include <algorithm>
#include <ranges>

#include "Engine/Serialization/Serializer.h"
#include "Scripts/Cores/Data/SaveExtensions.h"
#include "Scripts/Cores/Game/GameCore.h"
#include "Scripts/Cores/Game/GameCoreShortcuts.h"
#include "Scripts/Cores/Game/SafeExtensions.h"
#include "Scripts/Cores/Save/SaveUtility.h"
#include "Scripts/Framework/UI/UIRoot.h"
#include "Scripts/GameSystems/Vault/VaultBuildingSlot.h"
#include "Scripts/InteractableScenes/GameScenes.h"
#include "Scripts/UI/Vault/BuildingsPanel.h"

namespace lk {

VaultCore::Data VaultCore::Data::WithBlueprints(const std::vector<Asset<BuildingSettings>>& blueprints) {
  // A new game starts with the given blueprints and no buildings. Duplicates in the argument are
  // kept, since OpenBlueprint's check is not used here.
  Data data;
  for (const auto& blueprint : blueprints)
    data.AvailableBlueprints.push_back(std::make_shared<BuildingSettingsState>(blueprint));
  return data;
}

void VaultCore::Data::Describe(Fields& fields) {
  fields("_buildings", Buildings);
  fields("_availableBlueprints", AvailableBlueprints);
}

std::vector<Asset<BuildingSettings>> VaultCore::Blueprints() const {
  const auto assets = std::views::transform(_data.AvailableBlueprints, &BuildingSettingsState::GetAsset);
  // Copied into a new vector, so a caller can go on iterating while blueprints are opened or used
  // up.
  return {assets.begin(), assets.end()};
}

void VaultCore::OpenBlueprint(const Asset<BuildingSettings>& settings) {
  if (!settings || FindBlueprint(settings) != _data.AvailableBlueprints.end()) return;
  _data.AvailableBlueprints.push_back(std::make_shared<BuildingSettingsState>(settings));
}

Ref<BuildingSettingsState> VaultCore::Build(const VaultBuildingSlot& slot, const Asset<BuildingSettings>& settings) {
  const auto building = std::make_shared<BuildingSettingsState>(settings, slot.Guid());
  // Recorded before the completion action runs, so an action that looks at the buildings finds
  // this one.
  _data.Buildings.push_back(building);
  const auto blueprint = FindBlueprint(settings);
  // Checked against end because the blueprint need not be held, and erasing end is undefined. A
  // blueprint that is not single stays available for further slots.
  if (settings->IsSingle() && blueprint != _data.AvailableBlueprints.end()) _data.AvailableBlueprints.erase(blueprint);
  // When the action is one that GameScenes starts, the panel is closed first, before the action
  // runs below.
  if (GameScenes::IsStartedBy(settings->CompleteAction())) GameCoreShortcuts::UIRoot(Origin())->Close<BuildingsPanel>();
  SafeExtensions::SafeInvoke(settings->CompleteAction(), *Origin(), this);
  return building;
}

VaultCore::States::iterator VaultCore::FindBlueprint(const Asset<BuildingSettings>& settings) {
  // Returns end when nothing matches. The iterator is valid only until the list next changes.
  return std::ranges::find(_data.AvailableBlueprints, settings.Guid(), &BuildingSettingsState::AssetGUID);
}

Node VaultCore::GetDataObject() { return Serializer::ToNode(_data); }

Task<> VaultCore::LoadData(Bytes data) {
  // The record is replaced as a whole, and its entries still need LoadAll before their assets are
  // used.
  _data = SaveUtility::DeserializeOrDefault<Data>(data);
  co_await SaveExtensions::LoadAll(_data.AvailableBlueprints);
  co_await SaveExtensions::LoadAll(_data.Buildings);
}

}  // namespace lk
