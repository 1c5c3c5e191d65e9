/*
 * Turns the mana of the current `PlayerAI` into a target fill, which `Tick` lets the slider
 * approach at a limited speed while text and mark change at once. The turn's begin and end set and
 * drop that source.
 */
#include "Scripts/GameSystems/Expeditions/Battle/Hud/ManaWidget.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/Serialization/Fields.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Scripts/Cores/Messages/ColorsCore.h"
#include "Scripts/GameSystems/Expeditions/Battle/Behaviours/PlayerAI.h"
#include "Scripts/GameSystems/Expeditions/Battle/CreatureModel.h"

namespace lk {

void ManaWidget::PlayerTurnBegin(CreatureModel& model) {
  _playerAI = model.GetPart<PlayerAI>();
  if (_playerAI) CheckValue();
}

void ManaWidget::PlayerTurnEnd() {
  // Takes the last value before the source is dropped; the slider still glides to it afterwards.
  if (_playerAI) CheckValue();
  _playerAI = nullptr;
}

void ManaWidget::Tick(float delta) {
  if (_playerAI) CheckValue();
  if (_targetValue)
    _manaSlider->SetFillAmount(MoveTowards(_manaSlider->FillAmount(), Clamp01(*_targetValue), _changeSpeed * delta));
}

float ManaWidget::FillAmount() const {
  return static_cast<float>(_playerAI->Mana()) / static_cast<float>(PlayerAI::EveryTurnMana());
}

void ManaWidget::CheckValue() {
  const float fill = FillAmount();
  // The target is empty before the first check, so that one always writes the text, even for a
  // fill of 0.
  if (std::exchange(_targetValue, fill) == fill) return;
  const std::string mana = std::to_string(_playerAI->Mana());
  _haveManaMark->Owner().SetActive(fill > 0);
  _manaText->SetText(Format("{0}/{1}", fill > 0 ? mana : ColorsCore::ColorizeString(mana, ColorsCore::Red),
                            PlayerAI::EveryTurnMana()));
}

void ManaWidget::Describe(Fields& fields) {
  fields("_manaSlider", _manaSlider);
  fields("_manaText", _manaText);
  fields("_haveManaMark", _haveManaMark);
  fields("_changeSpeed", _changeSpeed);
}

}  // namespace lk
