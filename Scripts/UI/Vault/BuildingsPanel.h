#pragma once

#include "Scripts/Framework/UI/PanelWithoutData.h"
#include "Scripts/UI/Lists/SelectItemModule.h"
#include "Scripts/UI/Lists/SelectedUIItem.h"

namespace lk {

class BuildingSettings;
class GameCore;
class Image;
class Label;
class SceneObject;
class VaultInputManager;

struct BuildingInfo {
  Asset<BuildingSettings> Building;
  Ref<GameCore> Core;
};

/// One blueprint of the list.
class BuildingItem final : public SelectedUIItem<BuildingItem, BuildingInfo> {
 public:
  void Describe(Fields& fields) override;

 private:
  void Fill() override;

  Ref<Image> _icon;
  Ref<Label> _name;
};

/// Lists the player's blueprints. Choosing one hands over to the vault, where the player picks its slot.
class BuildingsPanel final : public PanelWithoutData {
 public:
  Ref<VaultInputManager> InputManager() const;

  void Describe(Fields& fields) override;

 private:
  void OnActivated() override { FillList(); }
  void OnDeactivated() override { _buildingSelect.Clear(); }
  void FillList();
  void OnSelect(Ref<BuildingItem> item);
  void OnStateEnd();

  SelectItemModule<BuildingItem, BuildingInfo> _buildingSelect;
  Ref<SceneObject> _emptyNote;
};

}  // namespace lk
