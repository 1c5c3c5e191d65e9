#pragma once

#include <vector>

#include "Scripts/Cores/Updatable/IUpdatable.h"
#include "Scripts/Framework/PartSystem/AMonoPart.h"

namespace lk {

class Image;
class Match3HUD;
class TurnCharger;

/// One mark for each point of energy. It hides on a board without a charger.
class TurnChargerWidget final : public AMonoPart<Match3HUD>, public IUpdatable {
 public:
  TickOrder GetTickOrder() const override { return TickOrder::UI; }
  void Tick(float delta) override;
  void Describe(Fields& fields) override;

 private:
  void Enable() override;
  void Disable() override;
  void ShowPower(int power);

  std::vector<Ref<Image>> _activeMarks;

  Ref<TurnCharger> _charger;
  int _lastPower = 0;
};

}  // namespace lk
