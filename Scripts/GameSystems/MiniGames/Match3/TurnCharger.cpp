/*
 * Banks energy and gives the field extra turns whenever enough has gathered.
 */
#include "Scripts/GameSystems/MiniGames/Match3/TurnCharger.h"

#include "Engine/Serialization/Codecs.h"
#include "Scripts/GameSystems/MiniGames/Match3/Match3Field.h"

namespace lk {

void TurnCharger::OnCharge(int value) {
  // The surplus carries over: with 8 needed and 7 stored, a charge of 10 makes 17, grants turns
  // twice and leaves 1.
  for (_currentPower += value; _currentPower >= _powerForTurn; _currentPower -= _powerForTurn) {
    if (_turnsUp > 0) Origin()->TurnUp(_turnsUp);
  }
}

void TurnCharger::Describe(Fields& fields) {
  fields("_powerForTurn", _powerForTurn);
  fields("_turnsUp", _turnsUp);
  // With 0 the loop in OnCharge would never end.
  fields.Require(_powerForTurn > 0, "_powerForTurn must be above 0");
}

}  // namespace lk
