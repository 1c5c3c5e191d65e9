/*
 * Starts programs with `posix_spawnp` and either follows them through a pipe or lets them go. A
 * followed program has its output and exit code gathered by repeated calls to Poll. Every program
 * started must also be waited for, or it stays behind as a zombie.
 */
#include "Engine/Platform/ChildProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <system_error>

namespace lk {
namespace {

pid_t Spawn(std::vector<std::string>& command, const Descriptor& output) {
  std::vector<char*> arguments;
  arguments.reserve(command.size() + 1);
  // These pointers lead into the strings of `command`, which must stay unchanged until the spawn
  // returns.
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The pipe's ends are close-on-exec, but the copy made on standard output is not, so the program
  // keeps just that one.
  if (output) posix_spawn_file_actions_adddup2(&actions, output.Number(), STDOUT_FILENO);
  pid_t id = 0;
  const int error = posix_spawnp(&id, command.at(0).c_str(), &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) throw std::system_error(error, std::generic_category(), "Cannot start '" + command[0] + "'");
  return id;
}

}  // namespace

ChildProcess::ChildProcess(std::vector<std::string> command) {
  std::array<int, 2> ends{};
  if (pipe2(ends.data(), O_CLOEXEC) != 0) throw std::system_error(errno, std::generic_category(), "Cannot open a pipe");
  _pipe = Descriptor(ends[0]);
  fcntl(_pipe.Number(), F_SETFL, O_NONBLOCK);
  // The temporary write end closes after this statement, leaving the program's side to signal the
  // end of output. If Spawn throws, the destructor does not run, so no signal goes to id 0.
  _id = Spawn(command, Descriptor(ends[1]));
}

ChildProcess::~ChildProcess() {
  // A program already waited for has given up its id, which the system may hand to another
  // process.
  if (_exitCode) return;
  kill(_id, SIGKILL);
  waitpid(_id, nullptr, 0);
}

void ChildProcess::Launch(std::vector<std::string> command) {
  static std::vector<pid_t> launched;
  // Collects programs that have ended since the last launch; 0 means still running.
  std::erase_if(launched, [](pid_t id) { return waitpid(id, nullptr, WNOHANG) != 0; });
  launched.push_back(Spawn(command, Descriptor()));
}

std::optional<int> ChildProcess::Poll() {
  if (int status = -1; !_exitCode && waitpid(_id, &status, WNOHANG) != 0) {
    _exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  // Reading after the wait picks up what the program wrote just before it ended.
  ReadOutput();
  return _exitCode;
}

void ChildProcess::ReadOutput() {
  std::array<char, 1024> buffer{};
  for (ssize_t count = 0; (count = read(_pipe.Number(), buffer.data(), buffer.size())) > 0;) {
    _output.append(buffer.data(), static_cast<size_t>(count));
  }
}

}  // namespace lk
