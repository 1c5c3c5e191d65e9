/*
 * Queues input events and applies them in order at the start of a frame. BeginFrame clears what
 * belonged to the last frame, then moves events from the queue into the frame's list, passing each
 * to Devices and then to the screen keyboard. Queries read the resulting state from one shared
 * object. Actions read a separate copy that UpdateActions takes, so that must run after BeginFrame
 * for them to see new input.
 */
#include "Engine/Input/Input.h"

#include <algorithm>
#include <bitset>
#include <deque>
#include <vector>

#include "Engine/Input/ScreenKeyboard.h"

namespace lk {
namespace {

using KeySet = std::bitset<kKeyCount>;

std::size_t Bit(Key key) { return static_cast<std::size_t>(key); }

struct QueuedEvent {
  InputEvent event;
  bool startsFrame = false;
};

struct Devices {
  KeySet held;
  KeySet pressed;
  KeySet consumed;
  Vec2 mouse;
  Vec2 pointer;
  Vec2 wheel;
  std::vector<Touch> touches;
  bool isTyping = false;

  void Set(Key key, bool isDown) {
    // Repeats of a key already down are not new presses. Whether typing takes the key is settled
    // here, at the press, so a key held while typing starts or ends keeps its earlier answer.
    if (isDown && !held[Bit(key)]) {
      pressed.set(Bit(key));
      consumed[Bit(key)] = isTyping && IsTypingKey(key);
    }
    held[Bit(key)] = isDown;
  }

  void operator()(const KeyEvent& event) { Set(event.key, event.isDown); }
  void operator()(const TextEvent&) {}
  void operator()(const MouseLeaveEvent&) {}
  void operator()(const MouseMoveEvent& event) { mouse = pointer = event.position; }

  void operator()(const MouseButtonEvent& event) {
    mouse = pointer = event.position;
    Set(KeyOf(event.button), event.isDown);
  }

  void operator()(const WheelEvent& event) {
    wheel += event.delta;
    Set(Key::Wheel, true);
  }

  void operator()(const TouchEvent& event) {
    pointer = event.position;
    const auto touch = std::ranges::find(touches, event.finger, &Touch::finger);
    if (touch == touches.end()) {
      if (event.phase == TouchPhase::Began) touches.push_back({event.finger, event.position, {}});
    } else if (event.phase == TouchPhase::Ended) {
      touches.erase(touch);
    } else {
      // Several moves in one frame add up: going from 10 to 12 to 15 gives a delta of 5.
      touch->delta += event.position - touch->position;
      touch->position = event.position;
    }
    Set(Key::Touch, !touches.empty());
  }

  void ForgetLastFrame() {
    pressed.reset();
    wheel = {};
    // The wheel has no release event, so it is let go here; its next turn then counts as a new
    // press.
    Set(Key::Wheel, false);
    for (Touch& touch : touches) touch.delta = {};
  }
};

struct State {
  std::deque<QueuedEvent> queue;
  std::vector<InputEvent> frame;
  Devices devices;
  KeySet actionKeys;
  RunningPlatform platform = RunningPlatform::Desktop;
};

State& TheState() {
  static State state;
  return state;
}

Devices& TheDevices() { return TheState().devices; }

bool IsPressOf(const InputEvent& event, Key key) {
  if (const auto* press = std::get_if<KeyEvent>(&event)) return press->isDown && press->key == key;
  if (const auto* press = std::get_if<MouseButtonEvent>(&event)) {
    return press->isDown && KeyOf(press->button) == key;
  }
  return false;
}

}  // namespace

void Input::Post(InputEvent event) { TheState().queue.push_back({std::move(event)}); }

void Input::PostRelease(Key key, InputEvent event) {
  auto& queue = TheState().queue;
  const auto last = std::find_if(queue.rbegin(), queue.rend(), [key](const QueuedEvent& queued) {
    return queued.startsFrame || IsPressOf(queued.event, key);
  });
  // The search stops at the newest press of the key or the newest frame start. Finding the press
  // means both would land in the same frame, so the release begins the next one; finding a frame
  // start means that any earlier press is already a frame ahead.
  const bool isPressWaiting = last != queue.rend() && IsPressOf(last->event, key);
  queue.push_back({std::move(event), isPressWaiting});
}

void Input::BeginFrame() {
  State& state = TheState();
  state.devices.ForgetLastFrame();
  state.frame.clear();
  // The first event is taken even if it starts a frame, otherwise it would block the queue for
  // good.
  while (!state.queue.empty() && (state.frame.empty() || !state.queue.front().startsFrame)) {
    state.frame.push_back(std::move(state.queue.front().event));
    state.queue.pop_front();
    std::visit(state.devices, state.frame.back());
    ScreenKeyboard::Receive(state.frame.back());
  }
}

// The platform and the typing flag return to their defaults too.
void Input::Reset() { TheState() = {}; }

std::span<const InputEvent> Input::Events() { return TheState().frame; }

bool Input::IsHeld(Key key) { return TheDevices().held[Bit(key)]; }
bool Input::WasPressed(Key key) { return TheDevices().pressed[Bit(key)]; }

bool Input::HasMouse() { return !IsPhone(); }
Vec2 Input::MousePosition() { return TheDevices().mouse; }
Vec2 Input::PointerPosition() { return TheDevices().pointer; }
Vec2 Input::WheelDelta() { return TheDevices().wheel; }
std::span<const Touch> Input::Touches() { return TheDevices().touches; }

// A key consumed after this call still counts for actions until the next one.
void Input::UpdateActions() { TheState().actionKeys = TheDevices().held & ~TheDevices().consumed; }
bool Input::IsHeldForActions(Key key) { return TheState().actionKeys[Bit(key)]; }
void Input::Consume(Key key) { TheDevices().consumed.set(Bit(key)); }

bool Input::IsTyping() { return TheDevices().isTyping; }
void Input::SetTyping(bool isTyping) { TheDevices().isTyping = isTyping; }

RunningPlatform Input::Platform() { return TheState().platform; }
void Input::SetPlatform(RunningPlatform platform) { TheState().platform = platform; }

}  // namespace lk
