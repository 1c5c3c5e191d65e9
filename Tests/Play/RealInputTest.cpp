/*
 * Drives the controls fixture with xdotool, so that clicks, keys and the clipboard go through the
 * window system and not through simulated events. The tool runs as a process beside the
 * application, which must keep stepping to receive what it sends. Each step therefore waits for
 * the effect in the control, not merely for the tool to end.
 */
#include <chrono>
#include <thread>

#include "Engine/Assets/Scenes.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/Platform/Application.h"
#include "Engine/Platform/ChildProcess.h"
#include "Engine/Platform/Clipboard.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/ScrollView.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Toggle.h"
#include "Tests/Play/PlayTest.h"
#include "Tests/Support/VirtualDisplay.h"

namespace lk {
namespace {

/// A real window on a display of its own, operated from outside the process.
class RealInput : public EngineTest {
 protected:
  // The assets must be mounted before the scene is loaded from them. One step is then played
  // before the first point is asked for.
  void SetUp() override {
    MountGameAssets();
    Scenes::LoadFirst("fixture.controls");
    application.Step(kFrameTime);
  }

  template <class T>
  static T& Get(const Target& target) {
    // at(0) throws when nothing matches, so a wrong name ends the test with an error.
    return *target.Matches().at(0)->GetComponent<T>();
  }

  /// Runs xdotool, then plays frames until its events have had their effect.
  testing::AssertionResult Does(std::vector<std::string> arguments, const std::function<bool()>& hasWorked) {
    arguments.insert(arguments.begin(), "xdotool");
    ChildProcess tool(std::move(arguments));
    // Real time and not frames, since the other process does not follow the game's clock.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // Both must be true: the tool has ended, and its events have reached the control.
    while (!tool.Poll() || !hasWorked()) {
      if (std::chrono::steady_clock::now() > deadline) return testing::AssertionFailure() << "nothing came of it";
      application.Step(kFrameTime);
      // Gives the other process time to run between the frames.
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return testing::AssertionSuccess();
  }

  // Chains several xdotool commands in one call: find the window, focus it, move the pointer, then
  // click.
  static std::vector<std::string> ClickAt(Vec2 point, const char* button = "1") {
    const std::string x = std::to_string(FloorToInt(point.x));
    // The engine counts y from the bottom and the window system from the top: in a window 600
    // high, y = 100 becomes 500.
    const std::string y = std::to_string(FloorToInt(Screen::Size().y - point.y));
    return {"search", "--sync", "--name", "Controls", "windowfocus", "%1",    "mousemove", "--window", "%1",
            x,        y,        "search", "--name",   "Controls",    "click", "--window",  "0",        button};
  }

  // value() throws if no point of the target can be reached, so no click goes to a made-up place.
  static Vec2 PointOf(const Target& target) { return target.ReachablePoint(true).value(); }

  // Declared before the application, so the display is there when the window opens and is taken
  // down after it.
  VirtualDisplay display;
  Application application{{.Title = "Controls"}};
};

TEST_F(RealInput, MouseAndKeyboardOperateTheControls) {
  const Toggle& lamp = Get<Toggle>("Lamp");
  ASSERT_TRUE(Does(ClickAt(PointOf("Lamp")), [&] { return lamp.IsOn(); }));
  // The click has left the lamp selected, so Return switches it off again.
  ASSERT_TRUE(Does({"key", "Return"}, [&] { return !lamp.IsOn(); }));

  const Slider& volume = Get<Slider>("Volume");
  // Down moves the selection from the lamp to the slider, and Right then raises it to 45.
  ASSERT_TRUE(Does({"key", "Down", "Right"}, [&] { return volume.Value() == 45; }));
  ASSERT_TRUE(Does(ClickAt(volume.ScreenPointOf(80)), [&] { return volume.Value() == 80; }));
  // Button 5 is the wheel turned down. The log starts at its top, position 1, so any lower value
  // means that it has scrolled.
  ASSERT_TRUE(Does(ClickAt(PointOf("Day2"), "5"), [] { return Get<ScrollView>("Log").VerticalPosition() < 1; }));

  const InputField& name = Get<InputField>("Name");
  ASSERT_TRUE(Does(ClickAt(PointOf("Name")), [&] { return name.IsFocused(); }));
  // One letter too many, for BackSpace to take away before the paste adds Cyrillic text behind it.
  ASSERT_TRUE(Does({"type", "Miraa"}, [&] { return name.Text() == "Miraa"; }));
  Clipboard::SetText(" и Брэм");
  ASSERT_TRUE(Does({"key", "BackSpace", "ctrl+v"}, [&] { return name.Text() == "Mira и Брэм"; })) << name.Text();
  EXPECT_GT(application.PresentedFrames(), 1);
}

}  // namespace
}  // namespace lk
