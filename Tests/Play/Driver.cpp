/*
 * Turns clicks, touches, keys and text into posted input events and steps the application after
 * them, so game time moves only when a test asks for it. An action on a target first goes through
 * Reach, which steps frames and wheels the nearest scroll view until there is a point to use, and
 * then through Send or Glide. The waits all end in WaitUntil, which counts frames and not wall
 * time. What is on the screen is read through Sight and Target.
 */
#include "Tests/Play/Driver.h"

#include <fmt/format.h>

#include <cstdlib>

#include "Engine/Assets/Catalog.h"
#include "Engine/Assets/Scenes.h"
#include "Engine/Core/Format.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/Platform/Application.h"
#include "Engine/Platform/Files.h"
#include "Engine/Platform/Paths.h"
#include "Engine/UI/Pointer.h"
#include "Engine/UI/Raycasters.h"
#include "Engine/UI/ScrollView.h"

namespace lk {
namespace {

constexpr int kGlideSteps = 6;

std::filesystem::path BuildFolder() { return Paths::ReadOnlyData().parent_path(); }

// Null when nothing matches or every match is faded out. IsShown and ScrollTowards rely on that
// null.
Ref<SceneObject> FirstShown(const Target& target) {
  const auto matches = target.Matches();
  const auto shown = std::ranges::find_if(matches, [](const auto& object) { return !Sight::IsFadedOut(*object); });
  return shown != matches.end() ? *shown : nullptr;
}

}  // namespace

Driver::Driver() {
  // The variables are set before the application is built, so that whatever it reads at start-up
  // already sees them. The folder is declared ahead of the application in the class, so it exists
  // by now and is removed only after the application is gone.
  setenv("XDG_DATA_HOME", _persistentFolder.Path().c_str(), 1);
  // The same language and the same silence on every machine.
  setenv("LANG", "en_US.UTF-8", 1);
  setenv("ALSOFT_DRIVERS", "null", 1);
  // These take precedence over LANG, so a value left over from the user's shell would bring back
  // another language.
  for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) unsetenv(name);
  _application = std::make_unique<Application>(ApplicationOptions{.Windowless = true});
  Catalog::Mount(Paths::ReadOnlyData());
  if (const auto fixtures = BuildFolder() / "Fixtures"; Files::IsFolder(fixtures)) Catalog::Mount(fixtures);
}

// Defined here because the header only declares Application, and the unique_ptr needs the whole
// type to delete it.
Driver::~Driver() = default;

void Driver::Start(const std::string& scene) {
  Scenes::LoadFirst(scene);
  Frames();
}

void Driver::Resize(int width, int height) {
  _application->Resize(width, height);
  Frames();
}

void Driver::Frames(int count) {
  for (int frame = 0; frame < count; ++frame) _application->Step(kStep);
}

// Rounds up, so any positive time runs at least one frame: 0.01 s is 0.6 of a step and runs one,
// 0.5 s runs 30.
void Driver::Seconds(float seconds) { Frames(CeilToInt(seconds / kStep)); }

// The condition is tested before the first frame, so one that already holds takes no game time.
// With the default budget of 900 it is tested up to 901 times, after 0 to 900 frames or 15 s of
// game time, and then this throws. The condition may act as well as look, as the one in Reach
// does.
void Driver::WaitUntil(const std::function<bool()>& condition, std::string_view what, int frames) {
  for (int frame = 0; !condition(); ++frame) {
    if (frame == frames) {
      throw std::runtime_error(Format("waited {} frames for {}\nshown: {}\nclickable:\n  {}", frames, what,
                                      fmt::join(ShownTexts(), " | "), fmt::join(Clickables(), "\n  ")));
    }
    Frames();
  }
}

void Driver::WaitFor(const Target& target, int frames) {
  WaitUntil([&] { return IsShown(target); }, Format("\"{}\" to show", target.Description()), frames);
}

void Driver::WaitUntilGone(const Target& target, int frames) {
  WaitUntil([&] { return !IsShown(target); }, Format("\"{}\" to go", target.Description()), frames);
}

void Driver::WaitUntilClickable(const Target& target, int frames) {
  WaitUntil([&] { return CanClick(target); }, Format("\"{}\" to be clickable", target.Description()), frames);
}

bool Driver::IsShown(const Target& target) { return static_cast<bool>(FirstShown(target)); }

// No frame runs between the end of the wait and the second lookup, so the result is not null. A
// target that never shows throws in the wait.
Ref<SceneObject> Driver::Find(const Target& target) {
  WaitFor(target);
  return FirstShown(target);
}

// Empty when the target is shown but no shown text lies on or in it.
std::string Driver::TextOf(const Target& target) {
  const Ref<SceneObject> object = Find(target);
  for (const Sight::ShownText& shown : Sight::Texts()) {
    if (shown.object->IsInside(*object)) return shown.text;
  }
  return {};
}

std::vector<std::string> Driver::ShownTexts() {
  std::vector<std::string> texts;
  for (const Sight::ShownText& shown : Sight::Texts()) texts.push_back(shown.text);
  return texts;
}

std::vector<std::string> Driver::Clickables() {
  std::vector<std::string> paths;
  for (const Sight::Clickable& clickable : Sight::Clickables()) paths.push_back(clickable.object->DebugName());
  return paths;
}

std::vector<std::string> Driver::OverflowingLabels() {
  std::vector<std::string> labels;
  for (const Sight::ShownText& shown : Sight::Texts()) {
    if (shown.overflows) labels.push_back(Format("{}: {}", shown.object->DebugName(), shown.text));
  }
  return labels;
}

void Driver::Hover(const Target& target) { Send(MouseMoveEvent{Reach(target, false)}); }

void Driver::Click(const Target& target, PointerButton button) {
  const Vec2 point = Reach(target, true);
  // Noted before the press, because the frame that follows it may move the control or put another
  // one under the point.
  const Ref<SceneObject> pressed = Pointer::TargetOf<IPressHandler>(ObjectAt(point));
  Send(MouseButtonEvent{button, true, point});
  // Follows a control that is still sliding into place.
  const bool hasSlipped = pressed && pressed != Pointer::TargetOf<IPressHandler>(ObjectAt(point));
  // If another handler now lies under the old point, the button is released over the control that
  // was pressed. The old point serves when nothing slipped, or when that control can no longer be
  // reached.
  Send(MouseButtonEvent{button, false, hasSlipped ? Sight::ReachablePoint(*pressed, true).value_or(point) : point});
}

// The second click aims at where the mouse was left, not at the target, since the first click may
// have changed what the target matches. If neither click has to wait, the two presses are two
// frames apart.
void Driver::DoubleClick(const Target& target) {
  Click(target);
  Click(Input::MousePosition());
}

// The frame of the press comes on top of the time asked for: 0.5 s gives 1 + 30 frames before the
// release is posted.
void Driver::Hold(const Target& target, float seconds) {
  MouseDown(target);
  Seconds(seconds);
  MouseUp();
}

void Driver::MouseDown(const Target& target, PointerButton button) {
  Send(MouseButtonEvent{button, true, Reach(target, true)});
}

void Driver::MouseUp(PointerButton button) { Send(MouseButtonEvent{button, false, Input::MousePosition()}); }

// An empty way throws in at() before anything is pressed. A way of one stop is a press and a
// release on the spot.
void Driver::DragThrough(const std::vector<Target>& way) {
  MouseDown(way.at(0));
  // Each stop is looked up only when the drag has come to it, so its place is the one it has at
  // that moment.
  for (const Target& stop : std::span(way).subspan(1)) {
    Glide(Input::MousePosition(), Reach(stop, false), [](Vec2 point) { Input::Post(MouseMoveEvent{point}); });
  }
  MouseUp();
}

void Driver::Wheel(const Target& target, float notches) {
  // The wheel event carries no position, so the pointer has to be over the target first.
  Hover(target);
  Send(WheelEvent{{0, notches}});
}

void Driver::Tap(const Target& target) {
  // Measured once: unlike in Click, the finger lifts where it came down even if the control moves.
  const Vec2 point = Reach(target, true);
  Send(TouchEvent{0, TouchPhase::Began, point});
  Send(TouchEvent{0, TouchPhase::Ended, point});
}

// Both ends are settled before the finger goes down, so no waiting or scrolling happens in the
// middle of the touch.
void Driver::Swipe(const Target& from, const Target& to) {
  const Vec2 start = Reach(from, true);
  const Vec2 end = Reach(to, false);
  Send(TouchEvent{0, TouchPhase::Began, start});
  Glide(start, end, [](Vec2 point) { Input::Post(TouchEvent{0, TouchPhase::Moved, point}); });
  Send(TouchEvent{0, TouchPhase::Ended, end});
}

void Driver::Pinch(float fromDistance, float toDistance) {
  // The span is the vector between the fingers, centred on the screen. On a screen of 1280 by 720,
  // a span of 200 puts them at x 540 and 740, both at y 360. Both events are posted before a frame
  // runs, so the fingers move together.
  const auto post = [](TouchPhase phase, Vec2 span) {
    Input::Post(TouchEvent{0, phase, (Screen::Size() - span) / 2});
    Input::Post(TouchEvent{1, phase, (Screen::Size() + span) / 2});
  };
  post(TouchPhase::Began, {fromDistance, 0});
  Frames();
  Glide({fromDistance, 0}, {toDistance, 0}, [&](Vec2 span) { post(TouchPhase::Moved, span); });
  post(TouchPhase::Ended, {toDistance, 0});
  Frames();
}

void Driver::Press(Key key) {
  KeyDown(key);
  KeyUp(key);
}

void Driver::KeyDown(Key key) { Send(KeyEvent{key, true}); }
void Driver::KeyUp(Key key) { Send(KeyEvent{key, false}); }
void Driver::Type(std::string text) { Send(TextEvent{std::move(text)}); }

std::filesystem::path Driver::Screenshot(std::string_view name) {
  std::filesystem::path file = BuildFolder() / "Screenshots" / Format("{}.png", name);
  std::filesystem::create_directories(file.parent_path());
  Files::WriteAtomic(file, _application->CaptureScreen().ToPng());
  return file;
}

Vec2 Driver::Reach(const Target& target, bool mustBeUsable) {
  std::optional<Vec2> point;
  // Each failed test also turns the wheel a notch, and the frame that WaitUntil then runs carries
  // it out. The wait returns only once a point is set, so the fallback below is never used.
  const auto isInReach = [&] {
    point = target.ReachablePoint(mustBeUsable);
    if (!point) ScrollTowards(target);
    return point.has_value();
  };
  WaitUntil(isInReach, Format("\"{}\" to come within reach", target.Description()));
  return point.value_or(Vec2{});
}

// Runs inside the condition of WaitUntil, so it posts its events and leaves the frame to the wait.
// Without a shown target in a scroll view it does nothing, and the wait simply goes on.
void Driver::ScrollTowards(const Target& target) {
  const Ref<SceneObject> object = FirstShown(target);
  const Ref<ScrollView> scroll = object ? object->GetComponentInParent<ScrollView>() : nullptr;
  if (!scroll) return;
  const Rect view = scroll->Rectangle().LocalRect();
  const Vec2 place = scroll->Owner().ToLocal(object->Position());
  const auto point = Sight::ReachablePoint(scroll->Owner(), false);
  // A place inside the view by a margin of 32 needs no scrolling; something else keeps it out of
  // reach.
  if (!point || Insets{32, 32, 32, 32}.Inside(view).Contains(place)) return;
  // The offset from the middle is taken as a share of the view, so the axis that is further off in
  // proportion decides. In a view of 400 by 200, a place 100 to the right and 80 up gives 0.25 and
  // 0.4: the vertical wins, and being above means a notch back.
  const Vec2 way = (place - view.Center()) / view.Size();
  const bool isBack = std::abs(way.x) > std::abs(way.y) ? way.x < 0 : way.y > 0;
  Input::Post(MouseMoveEvent{*point});
  Input::Post(WheelEvent{{0, isBack ? 1.0F : -1.0F}});
}

void Driver::Send(InputEvent event) {
  Input::Post(std::move(event));
  Frames();
}

void Driver::Glide(Vec2 from, Vec2 to, const std::function<void(Vec2)>& post) {
  for (int step = 1; step <= kGlideSteps; ++step) {
    // Starts at step 1, as the pointer is already at the start, and ends exactly on the goal: from
    // 0 to 60 it posts 10, 20 and so on to 60. Without the cast, the integer division would give 0
    // until the last step.
    post(Lerp(from, to, static_cast<float>(step) / kGlideSteps));
    Frames();
  }
}

}  // namespace lk
