#pragma once

#include <string>

#include "Scripts/Cores/Data/AssetState.h"
#include "Scripts/Cores/Data/LocalizableSO.h"
#include "Scripts/Cores/Game/IGameAction.h"
#include "Scripts/Cores/Game/SafeExtensions.h"

namespace lk {

class RoomRoot;
class Sprite;

/// A blueprint: one kind of room that can be built in the vault.
class BuildingSettings final : public LocalizableSO {
 public:
  /// Whether building it uses the blueprint up.
  bool IsSingle() const { return _isSingle; }
  const std::string& BuildingName() const { return _buildingName; }
  const Asset<Sprite>& Icon() const { return _icon; }
  const Template<RoomRoot>& RoomObject() const { return _roomObject; }
  const Authored<IBuildingAction>& CompleteAction() const { return _completeAction; }

  std::string_view LocalizationPackName() const override { return "vault.csv"; }
  void Describe(Fields& fields) override;

 private:
  bool _isSingle = false;
  std::string _buildingName;
  Asset<Sprite> _icon;
  Template<RoomRoot> _roomObject;
  Authored<IBuildingAction> _completeAction;
};

/// A blueprint that the player holds, or a building that stands in a slot.
class BuildingSettingsState final : public AssetState<BuildingSettings> {
 public:
  BuildingSettingsState() = default;
  explicit BuildingSettingsState(const Asset<BuildingSettings>& building, std::string slotGuid = {})
      : AssetState(building), _slotGuid(std::move(slotGuid)) {}

  /// Empty for a blueprint.
  const std::string& SlotGuid() const { return _slotGuid; }

  void Describe(Fields& fields) override;

 private:
  std::string _slotGuid;
};

}  // namespace lk
