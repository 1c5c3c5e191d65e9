#pragma once

#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <thread>

#include "Engine/Platform/ChildProcess.h"

namespace lk {

/// An X server of the test's own, which `DISPLAY` names from now on. It ends with the test, even one that crashes.
class VirtualDisplay {
 public:
  VirtualDisplay() {
    while (!_server.Output().ends_with('\n')) {
      if (_server.Poll()) throw std::runtime_error("Xvfb did not start");
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    setenv("DISPLAY", (":" + std::to_string(std::stoi(_server.Output()))).c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
  }

 private:
  ChildProcess _server{
      {"setpriv", "--pdeathsig", "TERM", "Xvfb", "-displayfd", "1", "-screen", "0", "1600x900x24", "-noreset"}};
};

}  // namespace lk
