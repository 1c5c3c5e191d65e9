#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Input/Input.h"
#include "Tests/Play/Sight.h"
#include "Tests/Play/Target.h"
#include "Tests/Support/TemporaryFolder.h"

namespace lk {

class Application;

/// Plays the real application without a window, in a fresh persistent folder, at sixty frames a second of game time.
///
/// It acts only through input events, so it cannot click what a player could not. Each action first waits for its
/// target to come within reach, scrolling to it if need be, and then runs the frames that the action takes. A wait that
/// runs out throws, saying what was on the screen. There is one driver at a time.
class Driver {
 public:
  static constexpr float kStep = 1.0F / 60;
  static constexpr int kDefaultBudget = 900;

  Driver();
  ~Driver();

  /// Starts a scene of the game's data or the fixtures in place of all others.
  void Start(const std::string& scene);
  void Resize(int width, int height);

  void Frames(int count = 1);
  void Seconds(float seconds);
  void WaitUntil(const std::function<bool()>& condition, std::string_view what = "a condition",
                 int frames = kDefaultBudget);
  void WaitFor(const Target& target, int frames = kDefaultBudget);
  void WaitUntilGone(const Target& target, int frames = kDefaultBudget);
  void WaitUntilClickable(const Target& target, int frames = kDefaultBudget);

  /// Whether it is active, on a canvas that is on, and not faded out. It may still be covered.
  static bool IsShown(const Target& target);
  static bool CanClick(const Target& target) { return target.ReachablePoint(true).has_value(); }
  /// Waits until the target is shown.
  Ref<SceneObject> Find(const Target& target);
  /// The target's component, or the nearest above it.
  template <class T>
  T& Get(const Target& target) {
    return *Find(target)->GetComponentInParent<T>();
  }
  /// The text, without tags, of the first label on or in the target.
  std::string TextOf(const Target& target);
  static std::vector<std::string> ShownTexts();
  /// The paths of the objects that would take a press or a drag now.
  static std::vector<std::string> Clickables();
  /// The path and text of each shown label that does not fit its box.
  static std::vector<std::string> OverflowingLabels();

  void Hover(const Target& target);
  void Click(const Target& target, PointerButton button = PointerButton::Left);
  void RightClick(const Target& target) { Click(target, PointerButton::Right); }
  void DoubleClick(const Target& target);
  void Hold(const Target& target, float seconds);
  void MouseDown(const Target& target, PointerButton button = PointerButton::Left);
  void MouseUp(PointerButton button = PointerButton::Left);
  void Drag(const Target& from, const Target& to) { DragThrough({from, to}); }
  void DragThrough(const std::vector<Target>& way);
  /// Positive notches scroll up.
  void Wheel(const Target& target, float notches);

  void Tap(const Target& target);
  void Swipe(const Target& from, const Target& to);
  /// Two fingers around the middle of the screen, from one distance in pixels to another.
  void Pinch(float fromDistance, float toDistance);

  void Press(Key key);
  void KeyDown(Key key);
  void KeyUp(Key key);
  void Type(std::string text);

  /// Draws the screen into `Screenshots/<name>.png` in the build folder.
  std::filesystem::path Screenshot(std::string_view name);

 private:
  Vec2 Reach(const Target& target, bool mustBeUsable);
  void ScrollTowards(const Target& target);
  void Send(InputEvent event);
  void Glide(Vec2 from, Vec2 to, const std::function<void(Vec2)>& post);

  TemporaryFolder _persistentFolder;
  std::unique_ptr<Application> _application;
};

}  // namespace lk
