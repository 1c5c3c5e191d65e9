#pragma once

#include <string>
#include <thread>

#include "Engine/Platform/Descriptor.h"

namespace lk {

/// A web server on this machine that gives every request the same answer, for as long as it exists.
class LoopbackServer {
 public:
  /// Takes connections and never answers.
  LoopbackServer();
  explicit LoopbackServer(const std::string& body, int status = 200);
  ~LoopbackServer();

  const std::string& Address() const { return _address; }

 private:
  Descriptor _listener;
  std::string _address;
  std::jthread _thread;
};

}  // namespace lk
