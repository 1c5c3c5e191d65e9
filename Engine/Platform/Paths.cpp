#include "Engine/Platform/Paths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace lk::Paths {
namespace {

namespace fs = std::filesystem;

/// Empty unless the variable holds an absolute path: a relative one would scatter saves over working folders.
fs::path FolderFromEnvironment(const char* variable) {
  const char* value = std::getenv(variable);
  return value && fs::path(value).is_absolute() ? value : "";
}

fs::path Home() {
  if (auto home = FolderFromEnvironment("HOME"); !home.empty()) return home;
  const passwd* user = getpwuid(getuid());
  return user ? fs::path(user->pw_dir) : fs::current_path();
}

}  // namespace

fs::path PersistentData() {
  const fs::path data = FolderFromEnvironment("XDG_DATA_HOME");
  return (data.empty() ? Home() / ".local/share" : data) / "lanternkeep";
}

fs::path ReadOnlyData() { return fs::read_symlink("/proc/self/exe").parent_path() / "Assets"; }

}  // namespace lk::Paths
