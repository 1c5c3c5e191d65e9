#pragma once

#include <optional>

#include "Scripts/GameSystems/Expeditions/Battle/Hud/BattleHUDPanel.h"

namespace lk {

class Image;
class Label;
class PlayerAI;

/// The mana of the squad member whose turn it is, against what one round brings.
class ManaWidget final : public TickableWidget, public IPlayerTurnHandler {
 public:
  void PlayerTurnBegin(CreatureModel& model) override;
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
