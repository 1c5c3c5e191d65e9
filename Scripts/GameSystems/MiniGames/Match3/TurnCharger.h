#pragma once

#include "Scripts/Framework/PartSystem/AMonoPart.h"

namespace lk {

class Match3Field;

/// Turns the energy gathered in a match into further turns.
class TurnCharger final : public AMonoPart<Match3Field> {
 public:
  int PowerForTurn() const { return _powerForTurn; }
  /// Always less than PowerForTurn.
  int CurrentPower() const { return _currentPower; }
  void OnCharge(int value);

  void Describe(Fields& fields) override;

 private:
  void Disable() override { _currentPower = 0; }

  int _powerForTurn = 8;
  int _turnsUp = 3;

  int _currentPower = 0;
};

}  // namespace lk
