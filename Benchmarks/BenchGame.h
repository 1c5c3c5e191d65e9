#pragma once

#include <string>

#include "Scripts/Cores/Game/GameCore.h"
#include "Scripts/Cores/Main/MainCore.h"
#include "Tests/Play/Driver.h"

namespace lk {

/// The real game without a window, for the length of one benchmark.
class BenchGame : public Driver {
 public:
  void StartToMenu();
  /// Starts the scene `launch.<name>` and plays on until the screen is warm.
  void Launch(const std::string& name);
  /// Runs frames so long that every fade takes one.
  static void HurryUntil(const std::function<bool()>& condition);

  static Ref<MainCore> App();
  static Ref<GameCore> Game() { return App()->GetPart<GameCore>(); }
};

}  // namespace lk
