#pragma once

#include <string>
#include <vector>

#include "Scripts/Cores/Game/SessionContracts.h"
#include "Scripts/Framework/PartSystem/AMonoPart.h"
#include "Scripts/GameSystems/Vault/BuildingSettings.h"

namespace lk {

class GameCore;
class VaultBuildingSlot;

/// The blueprints and buildings of the running game. Nothing that is built is ever taken down.
class VaultCore final : public AMonoPart<GameCore>, public ISavable {
 public:
  static constexpr const char* kCoreGuid = "VaultCore";

  using States = std::vector<std::shared_ptr<BuildingSettingsState>>;

  struct Data {
    /// The record of a new game.
    static Data WithBlueprints(const std::vector<Asset<BuildingSettings>>& blueprints);
    void Describe(Fields& fields);

    States Buildings;
    States AvailableBlueprints;
  };

  /// In the order they were built.
  const States& Buildings() const { return _data.Buildings; }
  /// In the order they were obtained.
  std::vector<Asset<BuildingSettings>> Blueprints() const;

  /// Does nothing for a blueprint that is held already.
  void OpenBlueprint(const Asset<BuildingSettings>& settings);
  /// Records the building and runs its completion actions. VaultRoot::Build also places the room.
  Ref<BuildingSettingsState> Build(const VaultBuildingSlot& slot, const Asset<BuildingSettings>& settings);

  std::string Guid() const override { return kCoreGuid; }
  Node GetDataObject() override;
  Task<> LoadData(Bytes data) override;

 private:
  States::iterator FindBlueprint(const Asset<BuildingSettings>& settings);

  Data _data;
};

}  // namespace lk
