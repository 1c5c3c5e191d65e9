/*
 * Lists the configured presets as pooled rows and reports the pressed one through the callback in
 * the panel's data. The rows are rebuilt at each opening and show the preset's guid as their name.
 */
#include "Scripts/UI/Menu/PresetSelectorPanel.h"

#include "Engine/UI/Label.h"
#include "Scripts/Cores/Save/GamePreset.h"
#include "Scripts/Framework/UI/DecorationButton.h"

namespace lk {

void PresetItem::Fill(std::string_view presetName, Callback<void()> onSelect) {
  _nameField->SetText(presetName);
  _onSelect = std::move(onSelect);
}

void PresetItem::OnCreated() {
  // Added when the row is created; it reads _onSelect at the press, so a reused row calls what
  // Fill last gave it.
  _button->AddListener(this, [this] { _onSelect(); });
}

void PresetItem::Describe(Fields& fields) {
  fields("_nameField", _nameField);
  fields("_button", _button);
}

void PresetSelectorPanel::OnActivated() {
  _items.Clear();
  for (const Asset<GamePreset>& preset : _presets) {
    _items.AddItem()->Fill(preset.Guid(), [data = Data(), preset] { data->OnSelect(preset); });
  }
}

void PresetSelectorPanel::Describe(Fields& fields) {
  PanelBase::Describe(fields);
  fields("_parent", _parent);
  fields("_itemOrigin", _itemOrigin);
  fields("_presets", _presets);
}

}  // namespace lk
