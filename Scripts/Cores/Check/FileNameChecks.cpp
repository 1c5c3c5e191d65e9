#include <algorithm>

#include "Engine/Core/Format.h"
#include "Engine/Core/Spelling.h"
#include "Scripts/Cores/Check/Content.h"
#include "Scripts/Cores/Check/ContentCheck.h"

namespace lk::ContentCheck {
namespace {

constexpr std::string_view kPictureSource = ".svg";
constexpr std::string_view kPicture = ".png";
/// What the build writes beside the picture that it makes of an SVG.
constexpr std::string_view kPictureNote = ".sprite";
constexpr std::string_view kTables = "Localization";
/// The build packs the tables into these, which no writer writes.
constexpr std::string_view kPackedTables = ".lines";

/// Whether the game reads a file of the data folder, which the build fills with the sources as they are, but for SVGs.
bool IsRead(const std::filesystem::path& relative, const std::vector<std::string>& extensions) {
  const std::string extension = relative.extension();
  if (relative.begin() != relative.end() && *relative.begin() == kTables) {
    return std::distance(relative.begin(), relative.end()) == 3 &&
           (extension == ".csv" || relative.filename() == "meta.txt");
  }
  if (extension == kPictureNote) return true;
  return std::ranges::find(extensions, extension) != extensions.end();
}

/// A file that the game passes over, such as "dialog.x.yml" or "icon.x.SVG", would be missed in play without a word.
/// One whose name is not close to those that the game reads, such as a writer's notes, is left alone.
void CheckFileNames(const Content& content, Slips& slips) {
  std::vector<std::string> extensions = Catalog::Extensions();
  std::vector<std::string> written = extensions;
  std::erase(written, kPicture);
  std::erase(written, kPackedTables);
  written.emplace_back(kPictureSource);
  std::vector<std::string> suggested = written;
  suggested.emplace_back(".csv");
  std::error_code error;
  for (auto file = std::filesystem::recursive_directory_iterator(
           content.assets, std::filesystem::directory_options::skip_permission_denied, error);
       !error && file != end(file); file.increment(error)) {
    const std::filesystem::path relative = file->path().lexically_relative(content.assets);
    if (!file->is_regular_file(error) || IsRead(relative, extensions)) continue;
    const std::string nearest = NearestName(relative.extension().string(), suggested);
    if (nearest.empty()) continue;
    slips.push_back(
        Format("{}/{}:1: the game reads no file of this name, and passes it over; the files it reads end in "
               "{}, and .csv in {}/<language>/; did you mean '{}'?",
               content.assets.filename().string(), relative.string(), JoinTexts(written), kTables,
               relative.stem().string() + nearest));
  }
}

const Listed kListed(&CheckFileNames);

}  // namespace
}  // namespace lk::ContentCheck
