#pragma once

#include <string>

#include "Engine/Core/Callback.h"
#include "Scripts/Cores/Game/SafeExtensions.h"
#include "Scripts/GameSystems/Expeditions/Events/IEventAction.h"

namespace lk {

/// An answer's action that opens a mini-game and moves the event on by its outcome.
class StartMiniGame : public IEventAction {
 public:
  /// The stages that the outcomes lead to; empty ends the event.
  const std::string& SuccessState() const { return _successState; }
  const std::string& CancelState() const { return _cancelState; }

  void Describe(Fields& fields) override;

 protected:
  /// The two callbacks to open the game's panel with.
  Callback<void()> OnSuccess(const UseEventAnswer& context) { return Outcome(context, _successActions, _successState); }
  Callback<void()> OnCancel(const UseEventAnswer& context) { return Outcome(context, _cancelActions, _cancelState); }

 private:
  Callback<void()> Outcome(const UseEventAnswer& context, const Authored<IEventAction>& actions,
                           const std::string& stage);

  Authored<IEventAction> _successActions;
  Authored<IEventAction> _cancelActions;
  std::string _successState;
  std::string _cancelState;
};

}  // namespace lk
