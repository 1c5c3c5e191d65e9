/*
 * Shows the turns left and the resources won in a running match by polling the field on each tick.
 * Activation takes the field and the settings from the panel data, makes the rows that the board's
 * chips call for and enables the panel's parts. Deactivation takes these steps back, so the panel
 * can be opened again for another board.
 */
#include "Scripts/UI/Match3/Match3HUD.h"

#include "Engine/Audio/AudioClip.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Serialization/Codecs.h"
#include "Scripts/Cores/Audio/AudioCoreExtension.h"
#include "Scripts/Cores/Game/GameCore.h"
#include "Scripts/Cores/Resources/ItemSettings.h"
#include "Scripts/Cores/Tutorials/TutorialCore.h"
#include "Scripts/Framework/UI/DecorationButton.h"
#include "Scripts/Framework/UI/UIRoot.h"
#include "Scripts/GameSystems/MiniGames/Match3/CollectItemPart.h"
#include "Scripts/GameSystems/MiniGames/Match3/GameFieldSettings.h"
#include "Scripts/GameSystems/MiniGames/Match3/Match3Field.h"
#include "Scripts/UI/Match3/ChipUITarget.h"
#include "Scripts/UI/Match3/ItemResultUI.h"
#include "Scripts/UI/Match3/PunchText.h"

namespace lk {

void Match3HUD::OnActivated() {
  const Match3Settings& settings = Data()->GameSettings;
  _field = Data()->Field;
  for (const Template<GameChip>& chip : settings.GameSettings->Chips()) AddCounters(chip);
  // Set silently, so that the first number appears without a jump.
  _turnField->SetValueSilence(std::to_string(_field->TurnLeft()));
  // The parts are enabled when the data is already there: TurnChargerWidget looks for its charger
  // in Data()->Field.
  Holder().Enable();
  _exitButton->AddListener(this, &Match3HUD::OnExit);
  AudioCoreExtension::PlayLoopClipOnSource(_music, this, MusicSource::SpecialLayer1);
  if (settings.Tutorial) {
    Core()->GetPart<TutorialCore>()->ShowMiniGamesTutorial(settings.GameSettings.Guid(),
                                                           settings.Tutorial->ToPanelData());
  }
}

void Match3HUD::AddCounters(const Template<GameChip>& chip) {
  for (const auto& part : chip->Owner().GetComponentsInChildren<CollectItemPart>()) {
    const Asset<ItemSettings>& item = part->CollectedItem();
    if (!item) continue;
    // The chip is registered before the check for a row. Two chips that yield the same item share
    // one row, but both must be known to the target.
    _resourceChipTarget->AddTarget(chip);
    if (_items.Contains(item)) continue;
    _items.Add(item, ItemResultUI::Get(_resultOrigin, item, 0))->Owner().SetParent(_resultsParent);
  }
}

void Match3HUD::Tick(float /*delta*/) {
  // Calling this on each tick is harmless, because PunchText ignores a text equal to the one it
  // shows.
  _turnField->SetValue(std::to_string(_field->TurnLeft()));
  for (const auto& [item, count] : _field->Result().ResultItems()) {
    // An item that none of the listed chips yields has no row and is passed over.
    if (const Ref<ItemResultUI> row = _items.ValueOr(item)) row->SetCount(count);
  }
}

void Match3HUD::OnDeactivated() {
  _resourceChipTarget->ClearTargets();
  _exitButton->RemoveListener(this, &Match3HUD::OnExit);
  Holder().Disable();
  for (const auto& [item, row] : _items) row->Return();
  // The rows now belong to the pool. If their items stayed in the map, AddCounters would find them
  // at the next activation and make no new rows.
  _items.clear();
  AudioCoreExtension::SwitchSource(this, MusicSource::Regular);
}

void Match3HUD::OnExit() { _field->LeaveGame(); }

void Match3HUD::Describe(Fields& fields) {
  PanelBase::Describe(fields);
  fields("_turnField", _turnField);
  fields("_resultOrigin", _resultOrigin);
  fields("_resultsParent", _resultsParent);
  fields("_resourceChipTarget", _resourceChipTarget);
  fields("_exitButton", _exitButton);
  fields("_music", _music);
}

}  // namespace lk
