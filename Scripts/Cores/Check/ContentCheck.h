#pragma once

#include <exception>
#include <filesystem>
#include <string>
#include <vector>

namespace lk::ContentCheck {

struct Content;

/// Lines of the form "Assets/Story/dialog.finn.yaml:12: what is wrong".
using Slips = std::vector<std::string>;

/// One check: it reads the loaded content and adds a line for each slip of one kind that it finds.
using Check = void (*)(const Content& content, Slips& slips);

/// Adds a check to those that Run runs, before main, from the check's own file:
///
///   const ContentCheck::Listed kListed(&CheckTasks);
struct Listed {
  explicit Listed(Check check);
};

/// The writer's safety net: every slip in the read-only data that would show in play, found before play, one line per
/// slip and sorted by file and line. Mounts `assets` alone in the catalog, after clearing it, and loads all of it.
/// Throws only where it cannot go on at all.
Slips Run(const std::filesystem::path& assets);

/// The line that says why Run could not go on, naming the file or folder at fault where the error does.
std::string CannotCheck(const std::exception& error, const std::filesystem::path& assets);

/// Every listed check, over content already loaded, sorted by place; for the table tests.
Slips RunChecks(const Content& content);

/// Sorts "file:line: message" lines by file, then by line as a number, and drops repeated lines.
void SortByPlace(Slips& lines);

}  // namespace lk::ContentCheck
