#include <gmock/gmock.h>

#include <cstdio>
#include <memory>
#include <vector>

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

// The converter draws a clip, fill or copy of an id that the picture lacks as if it were not there: a round avatar
// shows a square body. Each way of naming an id stops the build at its line; one that names an id of the file is made.
TEST(PicturesBuild, APictureThatNamesAMissingIdStopsTheBuildWithItsLine) {
  const TemporaryFolder folder;
  const auto svg = [](std::string_view use) {
    return Format(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"8\" "
        "height=\"8\">\n  <defs><clipPath id=\"round\"><circle r=\"4\"/></clipPath><linearGradient id=\"glow\"/>"
        "</defs>\n  {}\n</svg>\n",
        use);
  };
  const std::vector<std::pair<std::string_view, std::string_view>> cases = {
      {"<rect width=\"8\" height=\"8\" clip-path=\"url(#round)\" fill=\"url(#glow)\"/>", ""},
      {"<rect width=\"8\" height=\"8\" clip-path=\"url(#rond)\"/>", "url(#rond)"},
      {"<rect width=\"8\" height=\"8\" style=\"fill:url(#glw)\"/>", "url(#glw)"},
      {"<use href=\"#round\"/><use xlink:href=\"#bush\"/>", "href=\"#bush\""},
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    const auto& [use, reference] = cases[i];
    const std::string name = Format("picture{}", i);
    folder.Write(Format("Assets/{}.svg", name), svg(use));
    const Outcome outcome = MakeSprite(folder, name);
    EXPECT_EQ(outcome.isMade, reference.empty()) << use;
    if (!reference.empty()) {
      EXPECT_THAT(outcome.output,
                  testing::HasSubstr(Format("Assets/{}.svg:3: {} names no element of this picture", name, reference)));
    }
  }
}

}  // namespace
}  // namespace lk
