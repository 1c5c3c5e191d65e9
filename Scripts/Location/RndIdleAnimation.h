#pragma once

#include <string>

#include "Scripts/Cores/Updatable/IUpdatable.h"
#include "Scripts/Framework/PartSystem/AMonoPart.h"
#include "Scripts/Framework/Timers/Timers.h"

namespace lk {

class Animator;
class LocationRoot;

/// Fires an animator's trigger now and then. The chance grows with every roll that fails.
class RndIdleAnimation final : public AMonoPart<LocationRoot>, public IUpdatable {
 public:
  TickOrder GetTickOrder() const override { return TickOrder::Location; }
  void Tick(float delta) override;
  void Describe(Fields& fields) override;

 private:
  void Enable() override;
  void Disable() override;

  Ref<Animator> _animator;
  std::string _trigger;
  /// Percent.
  int _chance = 0;
  /// Seconds between rolls.
  float _delay = 0;
  int _chanceSum = 0;
  Timer _timer;
};

}  // namespace lk
