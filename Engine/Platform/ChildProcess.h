#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

#include "Engine/Platform/Descriptor.h"

namespace lk {

/// Another program whose output the game reads. It does not outlive this object.
///
/// A command is a program, looked up in `PATH`, and its arguments; no shell ever sees it. One that cannot be started
/// throws `std::system_error`.
class ChildProcess {
 public:
  explicit ChildProcess(std::vector<std::string> command);
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  ~ChildProcess();

  /// Starts a program that goes its own way, even after the game has quit.
  static void Launch(std::vector<std::string> command);

  /// Gathers output without blocking. Gives the exit code once the program has ended, -1 if it was killed.
  std::optional<int> Poll();
  const std::string& Output() const { return _output; }

 private:
  void ReadOutput();

  Descriptor _pipe;
  pid_t _id = 0;
  std::string _output;
  std::optional<int> _exitCode;
};

}  // namespace lk
