#pragma once

#include "Scripts/GameSystems/Expeditions/Events/IEventAction.h"
#include "Scripts/GameSystems/Expeditions/ExpeditionsCoreShortcuts.h"
#include "Scripts/GameSystems/Expeditions/Model/ExpeditionModel.h"

namespace lk {

/// An answer's action on the running expedition. Outside one it does nothing.
class ARunEventAction : public IEventAction {
 public:
  void Invoke(UseEventAnswer context) final {
    if (const auto run = ExpeditionsCoreShortcuts::Expedition(context.GameCore)) Apply(*Hold(*run), context);
  }

 private:
  virtual void Apply(ExpeditionModel& run, const UseEventAnswer& context) = 0;
};

}  // namespace lk
