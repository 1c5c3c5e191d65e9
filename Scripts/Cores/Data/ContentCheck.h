#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace lk {

/// The writer's safety net: every slip in the read-only data that would show in play, found before play.
///
/// The catalog must have `assets` mounted, and nothing else, for a slip of a file laid over it would be blamed on it.
namespace ContentCheck {

/// One line per slip, "Assets/Story/dialog.finn.yaml:12: what is wrong", sorted by file and line.
std::vector<std::string> Run(const std::filesystem::path& assets);

/// The checks that read the YAML sources across files, for the table tests: tasks that nothing can end, objects of one
/// location that share a _guid, and text keys that no table has.
std::vector<std::string> CheckSources(const std::filesystem::path& assets);
/// The texts of the tables: stray quotes and bracketed words that are no special word.
std::vector<std::string> CheckTexts(const std::filesystem::path& assets, const std::vector<std::string>& specialWords);

/// The texts that the layout would cut short with an ellipsis, in each language. Needs the engine running.
std::vector<std::string> CheckFit(const std::filesystem::path& assets);

/// Sorts "file:line: message" lines by file, then by line as a number.
void SortByPlace(std::vector<std::string>& lines);

}  // namespace ContentCheck
}  // namespace lk
