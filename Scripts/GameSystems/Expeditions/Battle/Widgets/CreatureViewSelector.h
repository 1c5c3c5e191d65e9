/*
 * Ticks in the UI order while enabled, driving one timer whose end points are fixed on awake from
 * the serialized fields.
 */
#pragma once

#include "Scripts/Cores/Updatable/IUpdatable.h"
#include "Scripts/Framework/PartSystem/AMonoPart.h"
#include "Scripts/Framework/Timers/Timers.h"

namespace lk {

class CreatureView;

/// Makes a marker bob up and down around its place.
class CreatureViewSelector final : public AMonoPart<CreatureView>, public IUpdatable {
 public:
  TickOrder GetTickOrder() const override { return TickOrder::UI; }
  void Tick(float delta) override;
  void Describe(Fields& fields) override;

 protected:
  void OnAwake() override;
  void Enable() override;
  void Disable() override;

 private:
  // Distance to either side of the rest position, so the whole travel is twice this.
  float _offset = 0;
  // Time of one pass; a full bob, there and back, takes two.
  float _duration = 0;

  Vector2EaseTimer _easyTimer;
};

}  // namespace lk
