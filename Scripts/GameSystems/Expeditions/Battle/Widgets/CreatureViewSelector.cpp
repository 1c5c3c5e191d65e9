/*
 * Slides the object back and forth between two points above and below its rest position. OnAwake
 * must run before the first Tick, since it gives the timer its end points; Enable and Disable only
 * join and leave the update loop.
 */
#include "Scripts/GameSystems/Expeditions/Battle/Widgets/CreatureViewSelector.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/Serialization/Fields.h"
#include "Scripts/Cores/Updatable/UpdateCore.h"
#include "Scripts/Framework/Timers/EaseUtility.h"

namespace lk {

void CreatureViewSelector::OnAwake() {
  const Vec2 rest = Owner().LocalPosition();
  // With a rest height of 2 and an offset of 0.5, the first pass runs from 2.5 down to 1.5.
  _easyTimer = {rest + Vec2{0, _offset}, rest - Vec2{0, _offset}, _duration, &EaseUtility::EaseOutCubic};
}

void CreatureViewSelector::Enable() { UpdateCore::Add(this); }

void CreatureViewSelector::Disable() { UpdateCore::Remove(this); }

void CreatureViewSelector::Tick(float delta) {
  _easyTimer.Update(delta);
  Owner().SetLocalPosition(_easyTimer.Value());
  // Swapping the ends before the restart makes the next pass run the other way instead of jumping
  // back.
  if (_easyTimer.IsDone()) _easyTimer.SwapValue().Reset();
}

void CreatureViewSelector::Describe(Fields& fields) {
  fields("_offset", _offset);
  fields("_duration", _duration);
}

}  // namespace lk
