/*
 * Runs the dialog that shows an expedition's texts and lets the player pick a difficulty from a
 * dropdown. The options are added in the order of _difficulties, so a dropdown index is also an
 * index into that vector. ShowDifficulty sets _difficult, which the select button hands to the
 * opener's callback. Only a change through the dropdown is stored as the last choice.
 */
#include "Scripts/UI/Expeditions/Prepare/DifficultySelectPanel.h"

#include <algorithm>
#include <string>

#include "Engine/Serialization/Codecs.h"
#include "Engine/UI/Dropdown.h"
#include "Engine/UI/Label.h"
#include "Scripts/Cores/Localization/LocCore.h"
#include "Scripts/Cores/Localization/LocShortcuts.h"
#include "Scripts/Framework/UI/DecorationButton.h"
#include "Scripts/Framework/UI/PanelBase.h"
#include "Scripts/Framework/UI/UIRoot.h"
#include "Scripts/GameSystems/Expeditions/ExpeditionsCore.h"
#include "Scripts/GameSystems/Expeditions/ExpeditionsCoreShortcuts.h"
#include "Scripts/GameSystems/Expeditions/Settings/ExpeditionDifficultSettings.h"
#include "Scripts/GameSystems/Expeditions/Settings/ExpeditionMapSettings.h"

namespace lk {

void DifficultySelectPanel::OnActivated() {
  const LocCore& texts = *LocShortcuts::LocCoreOf(Origin());
  _name->SetText(texts.GetLoc(Data()->Expeditions->NameKey()));
  _description->SetText(texts.GetLoc(Data()->Expeditions->DescriptionKey()));
  // Without this, a second opening would append the options to those already there.
  _dropdown->ClearOptions();
  for (const auto& difficulty : _difficulties) _dropdown->AddOption(texts.GetLoc(difficulty->DifficultName()));
  if (!_difficulties.empty()) ShowDifficulty(InitialIndex());
  _dropdown->OnValueChanged.Add(this, &DifficultySelectPanel::OnChanged);
  _onSelect->AddListener(this, &DifficultySelectPanel::OnSelect);
}

void DifficultySelectPanel::OnDeactivated() {
  _dropdown->OnValueChanged.RemoveAll(this);
  _onSelect->RemoveListeners(this);
}

int DifficultySelectPanel::InitialIndex() const {
  const std::string& last = ExpeditionsCoreShortcuts::ExpeditionsCore(Origin())->CoreData()._lastDifficult;
  // The remembered choice is tried before the default. If its guid is not in the list and the
  // default stands second, the first pass finds nothing and the second returns 1.
  for (const std::string& guid : {last, _defaultDifficult.Guid()}) {
    const auto found = std::ranges::find(_difficulties, guid, &AssetReference::Guid);
    if (found != _difficulties.end()) return static_cast<int>(found - _difficulties.begin());
  }
  return 0;
}

void DifficultySelectPanel::OnChanged(int index) {
  // With three difficulties, 0 to 2 pass, while -1 and 3 change nothing.
  if (index < 0 || index >= std::ssize(_difficulties)) return;
  ShowDifficulty(index);
  // Must follow ShowDifficulty, which has just put the new choice into _difficult.
  ExpeditionsCoreShortcuts::ExpeditionsCore(Origin())->CoreData()._lastDifficult = _difficult.Guid();
}

void DifficultySelectPanel::ShowDifficulty(int index) {
  _difficult = _difficulties[index];
  // Silent, because OnChanged itself calls this method and a notification could lead back into it.
  _dropdown->SetValueWithoutNotify(index);
  _difficultyText->SetText(_difficult->GetDescription(*LocShortcuts::LocCoreOf(Origin())));
}

void DifficultySelectPanel::Describe(Fields& fields) {
  PanelBase::Describe(fields);
  fields("_difficulties", _difficulties);
  fields("_defaultDifficult", _defaultDifficult);
  fields("_dropdown", _dropdown);
  fields("_difficultyText", _difficultyText);
  fields("_name", _name);
  fields("_description", _description);
  fields("_onSelect", _onSelect);
}

}  // namespace lk
