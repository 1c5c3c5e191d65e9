/*
 * Makes a uniquely named folder under the system's temporary directory and deletes the whole tree
 * with the object.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace lk {

/// A fresh folder that is removed with all it holds.
class TemporaryFolder {
 public:
  TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "lanternkeep_test_XXXXXX";
    // mkdtemp replaces the X's in place, so `pattern` then holds the real path.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    _path = pattern;
  }
  TemporaryFolder(const TemporaryFolder&) = delete;
  ~TemporaryFolder() {
    std::error_code ignored;
    // With an error code given, a failed removal does not throw out of the destructor.
    std::filesystem::remove_all(_path, ignored);
  }

  const std::filesystem::path& Path() const { return _path; }

  void Write(const std::filesystem::path& file, std::string_view content) const {
    std::filesystem::create_directories((_path / file).parent_path());
    std::ofstream(_path / file, std::ios::binary) << content;
  }

 private:
  std::filesystem::path _path;
};

}  // namespace lk
