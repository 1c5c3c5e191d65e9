/*
 * Reads and parses the YAML files under the assets folder, going on to the next file when one
 * fails.
 */
#include "Scripts/Cores/Data/Checks/AuthoredSource.h"

#include "Engine/Platform/Files.h"
#include "Engine/Serialization/Forms.h"

namespace lk::ContentCheck {

std::vector<Source> ReadSources(const std::filesystem::path& assets, std::vector<std::string>& mistakes) {
  std::vector<Source> sources;
  for (const auto& file : Files::ListFilesRecursively(assets)) {
    if (file.extension() != ".yaml") continue;
    // Relative to the parent, so the place begins with the assets folder's own name, such as
    // "assets/maps/a.yaml".
    const std::string place = file.lexically_relative(assets.parent_path());
    try {
      sources.push_back({place, ParseYaml(Files::Read(file), place)});
    } catch (const std::exception& error) {
      mistakes.emplace_back(error.what());
    }
  }
  return sources;
}

}  // namespace lk::ContentCheck
