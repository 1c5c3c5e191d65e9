#pragma once

#include <optional>

#include "Scripts/GameSystems/Expeditions/Battle/Hud/BattleHUDPanel.h"

namespace lk {

class Image;
class Label;
class PlayerAI;

/// The mana of the squad member whose turn it is, against what one round brings.
///
/// It follows the mana only while that turn is open. Once it ends the model runs on, refilling the mana for the next
/// round while the enemies' moves are still to be seen, so the gauge keeps what the turn ended with.
class ManaWidget final : public TickableWidget, public IPlayerTurnHandler {
 public:
  void PlayerTurnBegin(CreatureModel& model) override;
  void PlayerTurnEnd() override;
  void Tick(float delta) override;
  void Describe(Fields& fields) override;

 private:
  float FillAmount() const;
  void CheckValue();

  Ref<Image> _manaSlider;
  Ref<Label> _manaText;
  Ref<Image> _haveManaMark;
  float _changeSpeed = 5;

  Ref<PlayerAI> _playerAI;
  std::optional<float> _targetValue;
};

}  // namespace lk
