#pragma once

#include "Scripts/Framework/PartSystem/AMonoPart.h"
#include "Scripts/GameSystems/Expeditions/Battle/View/BattleStates.h"

namespace lk {

class BattleView;

/// Holds the battle's input state and passes the pointer's events on to it.
class BattleStateManager final : public AMonoPart<BattleView> {
 public:
  /// The state that calls this is back in its pool when it returns.
  void SetState(Rented<ABattleState> state) {
    if (_current) _current->OnExit(*this);
    _current = std::move(state);
    if (_current) _current->OnEnter(*this);
  }

  void OnCreatureClick(CreatureView& view) { _current->OnCreatureClick(view); }
  void OnCreatureEnter(CreatureView& view) { _current->OnCreatureEnter(view); }
  void OnCreatureExit(CreatureView& view) { _current->OnCreatureExit(view); }
  void OnDropCard(const CardItem& card) { _current->OnDropCard(*this, card); }

 protected:
  void OnAwake() override { _current = EnemyTurnState::Get(); }
  void Disable() override { SetState(EnemyTurnState::Get()); }

 private:
  Rented<ABattleState> _current;
};

}  // namespace lk
