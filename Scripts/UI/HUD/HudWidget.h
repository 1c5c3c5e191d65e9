#pragma once

#include "Scripts/Cores/Game/GameCore.h"
#include "Scripts/Cores/Updatable/IUpdatable.h"
#include "Scripts/Cores/Updatable/UpdateCore.h"
#include "Scripts/UI/HUD/MainHUD.h"

namespace lk {

/// A part of the HUD that is ticked for as long as the session runs.
class HudWidget : public AMonoPart<MainHUD>, public IUpdatable {
 public:
  TickOrder GetTickOrder() const final { return TickOrder::UI; }

 protected:
  Ref<GameCore> Core() const { return Origin()->Origin(); }

  void Enable() override { UpdateCore::Add(this); }
  void Disable() override { UpdateCore::Remove(this); }
};

}  // namespace lk
