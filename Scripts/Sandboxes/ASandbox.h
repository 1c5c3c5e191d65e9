#pragma once

#include "Scripts/Cores/Main/Launcher.h"

namespace lk {

class GameCore;
class GamePreset;

/// A developer's set-up: it starts a new game from a preset and then jumps straight to one thing to try out.
class ASandbox : public IPostLaunchAction {
 public:
  Task<> Invoke(Ref<MainCore> mainCore) final;
  void Describe(Fields& fields) override;

 protected:
  /// Starts the jump, in the session that now runs.
  virtual void Jump(GameCore& core) = 0;

 private:
  Asset<GamePreset> _preset;
};

}  // namespace lk
