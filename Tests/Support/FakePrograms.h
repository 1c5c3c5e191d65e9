#pragma once

#include <string>

#include "Tests/Support/TemporaryFolder.h"

namespace lk {

/// While it exists, the only programs that the game can start are the scripts added here.
class FakePrograms {
 public:
  FakePrograms() { setenv("PATH", _folder.Path().c_str(), 1); }
  ~FakePrograms() { setenv("PATH", _realPath.c_str(), 1); }

  void Add(const std::string& name, const std::string& script = "") const {
    _folder.Write(name, "#!/bin/sh\nPATH=/usr/bin:/bin\nprintf '%s\\n' \"$@\" > \"$0.new\"\n" +
                            std::string("mv \"$0.new\" \"$0.arguments\"\n") + script + "\n");
    std::filesystem::permissions(_folder.Path() / name, std::filesystem::perms::owner_all);
  }

  /// What the program was last started with, one argument a line; empty until it has run.
  std::string ArgumentsOf(const std::string& name) const {
    std::ifstream file(_folder.Path() / (name + ".arguments"));
    return {std::istreambuf_iterator<char>(file), {}};
  }

 private:
  std::string _realPath = std::getenv("PATH");
  TemporaryFolder _folder;
};

}  // namespace lk
