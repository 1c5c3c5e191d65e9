/*
 * Runs the built game as a process of its own and judges it by its exit code and its output. Both
 * tests go through Run, which hands a script to the shell with a fresh data folder. One takes
 * every display away; the other plays in a virtual one, with xdotool at the keys.
 */
#include <gmock/gmock.h>
#include <chrono>
#include <thread>

#include "Engine/Core/Format.h"
#include "Engine/Platform/ChildProcess.h"
#include "Engine/Platform/Paths.h"
#include "Tests/Support/TemporaryFolder.h"
#include "Tests/Support/VirtualDisplay.h"

namespace lk {

namespace {

using testing::HasSubstr;

class Executable : public testing::Test {
 protected:
  struct Outcome {
    int exitCode;
    std::string output;
  };

  /// Runs a shell script in which `$0` is the game.
  Outcome Run(const std::string& script) const {
    // Set on the test program itself, as the shell and the game inherit its environment.
    setenv("XDG_DATA_HOME", folder.Path().c_str(), 1);
    setenv("ALSOFT_DRIVERS", "null", 1);
    // The graphics driver leaks when it is unloaded, which only the test program prevents.
    setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
    // The argument after the script becomes `$0` in it. The leading exec joins the error output to
    // the standard one, so that Output holds both.
    ChildProcess shell({"sh", "-c", "exec 2>&1\n" + script, Paths::ReadOnlyData().parent_path() / "lanternkeep"});
    while (!shell.Poll()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return {shell.Poll().value(), shell.Output()};
  }

  TemporaryFolder folder;
};

TEST_F(Executable, ExplainsItselfWithoutADisplay) {
  // SDL_VIDEODRIVER goes too, since it could name a driver that needs no display.
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) unsetenv(name);
  const std::tuple<const char*, int, const char*> cases[] = {{"--help", 0, " dialog"},
                                                             {"--launch nowhere", 2, " dialog"},
                                                             {"--launch", 2, "Usage"},
                                                             {"--fly", 2, "--launch NAME"},
                                                             {"", 1, "display"}};
  for (const auto& [arguments, exitCode, words] : cases) {
    // The arguments stay unquoted so that the shell splits them: `--launch nowhere` becomes two
    // and the empty string none.
    const Outcome outcome = Run(Format("\"$0\" {}", arguments));
    EXPECT_EQ(outcome.exitCode, exitCode) << arguments;
    EXPECT_THAT(outcome.output, HasSubstr(words)) << arguments;
  }
}

TEST_F(Executable, PlaysASetUpInARealWindowAndQuitsCleanlyWhenAsked) {
  const VirtualDisplay display;
  // F5 is pressed up to 200 times, as the game may not be ready for it at first, until the picture
  // of the quick save exists. The closing wait makes the game's exit code that of the script, so 0
  // means that the game ended by itself on the signal; dying of it would give 143.
  const Outcome outcome = Run(R"(
    "$0" --launch vault & game=$!
    window=$(timeout 60 xdotool search --sync --name Lanternkeep)
    saved=$XDG_DATA_HOME/lanternkeep/QuickSave/Quick_0_0/screen.png
    for attempt in $(seq 200); do
      [ -f "$saved" ] && echo saved && break
      xdotool windowfocus "$window" key F5 sleep 0.3
    done
    kill -TERM $game
    wait $game)");
  EXPECT_EQ(outcome.exitCode, 0) << outcome.output;
  EXPECT_THAT(outcome.output, HasSubstr("saved\n"));
  EXPECT_THAT(outcome.output, testing::Not(testing::ContainsRegex("\\[(error|exception)\\]")));
}

}  // namespace

}  // namespace lk
