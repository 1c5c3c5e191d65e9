/*
 * Runs the listed checks and turns their findings into one sorted list without repeats. Listed
 * objects fill the list of checks during static initialisation; Run then mounts the data, joins
 * the slips of mounting and validation with those of the checks, and renames pictures to their SVG
 * sources before the last sort. CannotCheck words the error for a run that had to stop.
 */
#include "Scripts/Cores/Check/ContentCheck.h"

#include <algorithm>
#include <charconv>

#include "Engine/Core/Format.h"
#include "Engine/Core/Immortal.h"
#include "Engine/Platform/Files.h"
#include "Scripts/Cores/Check/Content.h"

namespace lk::ContentCheck {
namespace {

std::vector<Check>& TheChecks() {
  // Built on first use, so a Listed in another file can add to it whatever the order in which the
  // files are initialised.
  static Immortal<std::vector<Check>> checks;
  return *checks;
}

// Reads the number between the first two colons, so "Assets/a.yaml:12: text" gives 12. Without two
// colons, or without a number there, the result is 0.
int LineOf(std::string_view line) {
  const size_t colon = line.find(':');
  const size_t end = line.find(':', colon + 1);
  int number = 0;
  if (colon != std::string_view::npos && end != std::string_view::npos) {
    std::from_chars(line.data() + colon + 1, line.data() + end, number);
  }
  return number;
}

/// The build makes a picture and its note from an SVG, which is the file that the writer knows.
void NameSvgSources(Slips& slips, const std::filesystem::path& assets) {
  constexpr std::string_view kPicture = ".png";
  for (std::string& slip : slips) {
    for (size_t end = slip.find(kPicture); end != std::string::npos; end = slip.find(kPicture, end + 1)) {
      // Without a space before the picture, find_last_of gives npos, and adding 1 wraps it to 0,
      // the start of the slip.
      const size_t start = slip.find_last_of(" ", end) + 1;
      const std::filesystem::path note = assets.parent_path() / (slip.substr(start, end - start) + ".sprite");
      if (Files::IsFile(note)) slip.replace(end, kPicture.size(), ".svg");
    }
  }
}

}  // namespace

Listed::Listed(Check check) { TheChecks().push_back(check); }

Slips RunChecks(const Content& content) {
  Slips slips;
  for (const Check check : TheChecks()) check(content, slips);
  SortByPlace(slips);
  return slips;
}

Slips Run(const std::filesystem::path& assets) {
  Catalog::Clear();
  // Content::Load reads the catalog's sources later, so keeping them is asked for before the
  // mount.
  Catalog::KeepSources();
  Slips slips = Catalog::MountNamingSlips(assets);
  std::ranges::move(Catalog::Validate(), std::back_inserter(slips));
  std::ranges::move(RunChecks(Content::Load(assets)), std::back_inserter(slips));
  // The new names change the text that is sorted by, so this comes before SortByPlace.
  NameSvgSources(slips, assets);
  SortByPlace(slips);
  return slips;
}

std::string CannotCheck(const std::exception& error, const std::filesystem::path& assets) {
  std::filesystem::path place = assets;
  std::string reason = error.what();
  if (const auto* file = dynamic_cast<const FileError*>(&error)) {
    place = file->Path();
    reason = file->Reason().message();
  } else if (const auto* system = dynamic_cast<const std::filesystem::filesystem_error*>(&error)) {
    place = system->path1().empty() ? assets : system->path1();
    reason = system->code().message();
  } else if (dynamic_cast<const DataError*>(&error)) {
    // Says where it is already.
    return Format("{}; the check could not go on", reason);
  }
  return Format("{}: the check could not go on: {}", place.lexically_relative(assets.parent_path()).string(), reason);
}

void SortByPlace(Slips& lines) {
  std::ranges::sort(lines, [](std::string_view left, std::string_view right) {
    const std::string_view leftFile = left.substr(0, left.find(':'));
    const std::string_view rightFile = right.substr(0, right.find(':'));
    if (leftFile != rightFile) return leftFile < rightFile;
    if (LineOf(left) != LineOf(right)) return LineOf(left) < LineOf(right);
    return left < right;
  });
  // std::unique drops only neighbours, and comparing the whole text last has put equal lines side
  // by side.
  lines.erase(std::ranges::unique(lines).begin(), lines.end());
}

}  // namespace lk::ContentCheck
