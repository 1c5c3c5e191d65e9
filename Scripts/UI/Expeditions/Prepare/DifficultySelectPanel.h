/*
 * Declares the difficulty dialog and the data its opener must supply: the expedition to present
 * and the callback that receives the choice.
 */
#pragma once

#include <vector>

#include "Engine/Assets/Asset.h"
#include "Engine/Core/Callback.h"
#include "Engine/Core/Ref.h"
#include "Scripts/Framework/UI/APanelData.h"
#include "Scripts/Framework/UI/PanelWithData.h"

namespace lk {

class DecorationButton;
class Dropdown;
class ExpeditionDifficultSettings;
class ExpeditionMapSettings;
class Label;

struct DifficultySelectData : APanelData {
  Asset<ExpeditionMapSettings> Expeditions;
  // Runs on each press of the select button, so it can be called more than once per opening.
  Callback<void(Asset<ExpeditionDifficultSettings>)> SelectCallback;
};

/// Presents an expedition and asks how hard it should be. It remembers the last choice, and stays open after it.
class DifficultySelectPanel final : public PanelWithData<DifficultySelectData> {
 public:
  using PData = DifficultySelectData;

  void Describe(Fields& fields) override;

 private:
  void OnActivated() override;
  void OnDeactivated() override;
  void OnChanged(int index);
  void OnSelect() { Data()->SelectCallback(_difficult); }
  int InitialIndex() const;
  // Does not check the index, which must be a valid position in _difficulties.
  void ShowDifficulty(int index);

  std::vector<Asset<ExpeditionDifficultSettings>> _difficulties;
  Asset<ExpeditionDifficultSettings> _defaultDifficult;
  Ref<Dropdown> _dropdown;
  Ref<Label> _difficultyText;
  Ref<Label> _name;
  Ref<Label> _description;
  Ref<DecorationButton> _onSelect;

  // The choice in view, kept in step with the dropdown by ShowDifficulty; Describe does not list
  // it.
  Asset<ExpeditionDifficultSettings> _difficult;
};

}  // namespace lk
