#pragma once

#include <filesystem>

/// Where the game keeps its files.
namespace lk::Paths {

/// Saves and settings: `lanternkeep` under `XDG_DATA_HOME`, or under `~/.local/share`. It may not exist yet.
std::filesystem::path PersistentData();

/// The read-only `Assets` folder beside the executable.
std::filesystem::path ReadOnlyData();

}  // namespace lk::Paths
