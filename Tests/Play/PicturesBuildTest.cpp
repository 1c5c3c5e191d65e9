#include <gmock/gmock.h>

#include <cstdio>
#include <memory>

#include "Engine/Core/Format.h"
#include "Tests/Support/TemporaryFolder.h"

namespace lk {
namespace {

struct Outcome {
  bool isMade = false;
  std::string output;
};

/// Runs the build's rule for one picture, as the build runs it.
Outcome MakeSprite(const TemporaryFolder& folder, const std::string& name) {
  const std::filesystem::path script = std::filesystem::path(LANTERNKEEP_SOURCE_DIR) / "Tools/CMake/MakeSprite.cmake";
  const std::string command =
      Format("cmake -DSOURCE='{0}/Assets/{1}.svg' -DOUTPUT='{0}/{1}' -DRSVG=rsvg-convert -P '{2}' 2>&1",
             folder.Path().string(), name, script.string());
  Outcome outcome;
  const std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  for (char buffer[256]; fgets(buffer, sizeof buffer, pipe.get());) outcome.output += buffer;
  outcome.isMade = std::filesystem::exists(folder.Path() / Format("{}.png", name));
  return outcome;
}

// The converter leaves out a picture that it cannot find without a word, so the build stops and names the line.
TEST(PicturesBuild, APictureThatNamesAMissingImageStopsTheBuildWithItsLine) {
  const TemporaryFolder folder;
  const auto svg = [](std::string_view image) {
    return Format(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8\" height=\"8\">\n  <rect width=\"8\" "
        "height=\"8\"/>\n  <image href=\"{}\" width=\"8\" height=\"8\"/>\n</svg>\n",
        image);
  };
  folder.Write("Assets/part.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"/>)");
  folder.Write("Assets/whole.svg", svg("part.svg"));
  folder.Write("Assets/broken.svg", svg("prat.svg"));

  EXPECT_TRUE(MakeSprite(folder, "whole").isMade);
  const Outcome broken = MakeSprite(folder, "broken");
  EXPECT_FALSE(broken.isMade);
  EXPECT_THAT(broken.output,
              testing::HasSubstr("Assets/broken.svg:3: there is no picture 'prat.svg' beside this one\n"));
}

// A picture that cannot be made stops the build with one line of the form that Tools/check shows, the line of the file
// being the one where the converter or the rule met the slip.
TEST(PicturesBuild, APictureThatCannotBeMadeIsNamedInOneLine) {
  const TemporaryFolder folder;
  const std::vector<std::pair<std::string_view, std::string_view>> slips = {
      {"<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8\" height=\"8\">\n  <g>\n    <rect width=\"8\"/>\n</svg>\n",
       "Assets/picture.svg:5: the picture cannot be read: "},
      {"\x89PNG\r\n\x1A\n", "Assets/picture.svg:1: there is no <svg> element here"},
      {"", "Assets/picture.svg:1: there is no <svg> element here"},
      {"<!-- a fox -->\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8px\" height=\"eight\"/>",
       "Assets/picture.svg:2: 'height' of the root must be 1 plain number(s), not 'eight'"},
  };
  for (const auto& [svg, line] : slips) {
    folder.Write("Assets/picture.svg", svg);
    const Outcome outcome = MakeSprite(folder, "picture");
    EXPECT_FALSE(outcome.isMade) << svg;
    EXPECT_THAT(outcome.output, testing::StartsWith(line)) << svg;
  }
}

}  // namespace
}  // namespace lk
