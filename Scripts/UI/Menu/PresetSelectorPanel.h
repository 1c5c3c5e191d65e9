#pragma once

#include <vector>

#include "Engine/Assets/Asset.h"
#include "Engine/Core/Callback.h"
#include "Scripts/Framework/Pools/PoolableMono.h"
#include "Scripts/Framework/UI/PanelWithData.h"
#include "Scripts/UI/Lists/PoolableItemView.h"

namespace lk {

class GamePreset;
class Label;

struct PresetSelectorData : APanelData {
  Callback<void(Asset<GamePreset>)> OnSelect;
};

/// One row of the preset selector.
class PresetItem final : public PoolableMono {
 public:
  void Fill(std::string_view presetName, Callback<void()> onSelect);
  void Describe(Fields& fields) override;

 private:
  void OnCreated() override;

  Ref<Label> _nameField;
  Ref<DecorationButton> _button;
  Callback<void()> _onSelect;
};

/// Lets a developer start a new game from any preset. It stays open until the session start closes it.
class PresetSelectorPanel final : public PanelWithData<PresetSelectorData> {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnAwoken() override { _items = {_parent, _itemOrigin}; }
  void OnActivated() override;
  void OnDeactivated() override { _items.Clear(); }

  Ref<UIRect> _parent;
  Template<PresetItem> _itemOrigin;
  std::vector<Asset<GamePreset>> _presets;
  PoolableItemView<PresetItem> _items;
};

}  // namespace lk
