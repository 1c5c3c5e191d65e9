#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Assets/Catalog.h"
#include "Engine/Assets/Scenes.h"
#include "Engine/Core/Format.h"
#include "Engine/Core/StartupTimeline.h"
#include "Engine/Platform/Application.h"
#include "Engine/Platform/Paths.h"
#include "Scripts/Cores/Check/ContentCheck.h"

namespace lk {
namespace {

constexpr std::string_view kFirstScene = "launcher";
constexpr std::string_view kSetUpPrefix = "launch.";
constexpr int kExitBadUsage = 2;
constexpr int kExitSlips = 1;
constexpr int kExitCannotCheck = 3;

std::string Usage() {
  std::string names;
  for (const std::string& guid : Catalog::Guids(kSetUpPrefix)) names += " " + guid.substr(kSetUpPrefix.size());
  return Format(
      "Usage: lanternkeep [--launch NAME | --check]\n"
      "  --launch NAME  skip the menu and start one of these set-ups:{}\n"
      "  --check        name each slip in the game's data, one a line, and play nothing; exits 1 when there is one,\n"
      "                 and 3 when the data cannot be checked\n"
      "  --help         show this text\n",
      names);
}

int Refuse(std::string_view problem) {
  std::fputs(Format("{}\n{}", problem, Usage()).c_str(), stderr);
  return kExitBadUsage;
}

/// Prints only the slips, so that a writer's editor can jump to each, or the one line that says why it cannot check.
int Check() {
  try {
    // Fonts and pictures load as they do in play, so the engine runs, without a window.
    const Application application({.Title = "Lanternkeep", .Windowless = true});
    const std::vector<std::string> slips = ContentCheck::Run(Paths::ReadOnlyData());
    for (const std::string& slip : slips) std::fputs(Format("{}\n", slip).c_str(), stdout);
    return slips.empty() ? EXIT_SUCCESS : kExitSlips;
  } catch (const std::exception& error) {
    std::fputs(Format("{}\n", ContentCheck::CannotCheck(error, Paths::ReadOnlyData())).c_str(), stdout);
    return kExitCannotCheck;
  }
}

int Main(const std::vector<std::string_view>& arguments) {
  StartupTimeline::Mark("static objects");
  // The check mounts the data itself, so as to name two files of one GUID rather than stop at them.
  if (std::ranges::find(arguments, "--check") != arguments.end()) return Check();
  Catalog::Mount(Paths::ReadOnlyData());
  StartupTimeline::Mark("catalog");

  std::string scene(kFirstScene);
  for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
    if (*argument == "--help") {
      std::fputs(Usage().c_str(), stdout);
      return EXIT_SUCCESS;
    }
    if (*argument != "--launch") return Refuse(Format("Unknown option '{}'.", *argument));
    if (++argument == arguments.end()) return Refuse("--launch needs a name.");
    scene = Format("{}{}", kSetUpPrefix, *argument);
    if (!Catalog::Contains(scene)) return Refuse(Format("Unknown set-up '{}'.", *argument));
  }

  Application application({.Title = "Lanternkeep"});
  // A set-up stands in for the first scene only at start-up, so that leaving for the menu reaches the menu.
  Scenes::LoadInsteadOfFirst(std::string(kFirstScene), scene);
  application.Run();
  return Application::QuitError().empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace lk

int main(int argc, char** argv) {
  try {
    return lk::Main({argv + 1, argv + argc});
  } catch (const std::exception& error) {
    std::fprintf(stderr, "[error] %s\n", error.what());
    return EXIT_FAILURE;
  }
}
