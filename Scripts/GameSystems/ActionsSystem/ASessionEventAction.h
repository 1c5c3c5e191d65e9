#pragma once

#include "Scripts/Cores/Game/IGameAction.h"
#include "Scripts/GameSystems/Expeditions/Events/IEventAction.h"

namespace lk {

/// An action that an expedition event's answer may hold as well; there it runs against the answer's session.
class ASessionEventAction : public virtual IGameAction, public IEventAction {
 public:
  using IGameAction::Invoke;
  void Invoke(UseEventAnswer context) final { Invoke(*context.GameCore); }
};

}  // namespace lk
