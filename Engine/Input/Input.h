#pragma once

#include <span>

#include "Engine/Input/InputEvent.h"

namespace lk {

/// A finger on the screen.
struct Touch {
  std::int64_t finger = 0;
  Vec2 position;
  Vec2 delta;  ///< Its movement in this frame.
};

enum class RunningPlatform : std::uint8_t { Desktop, Phone };

/// The state of the keyboard, mouse and touch screen. Events queue up between frames and take
/// effect together in `BeginFrame`, so all code of one frame sees the same state.
class Input {
 public:
  static void Post(InputEvent event);
  /// Posts the release of `key`. If its press is still queued, the release and all that follows
  /// wait a frame longer, so that a quick tap during a slow frame is seen by those who poll.
  static void PostRelease(Key key, InputEvent event);
  static void BeginFrame();
  /// Forgets everything held and queued.
  static void Reset();

  /// This frame's events in the order they happened.
  static std::span<const InputEvent> Events();

  static bool IsHeld(Key key);
  static bool IsHeld(PointerButton button) { return IsHeld(KeyOf(button)); }
  static bool WasPressed(Key key);

  static bool HasMouse();
  static Vec2 MousePosition();
  /// Where the mouse or a finger was last seen.
  static Vec2 PointerPosition();
  static Vec2 WheelDelta();
  /// The fingers that are down, oldest first.
  static std::span<const Touch> Touches();

  /// Brings every `InputAction` up to date with the devices.
  static void UpdateActions();
  /// Whether the key was held at the last `UpdateActions`, and not taken by the interface.
  static bool IsHeldForActions(Key key);
  /// Hides a key that the interface has handled from the actions until it is pressed anew.
  static void Consume(Key key);

  /// While text is being typed, the typing keys do not trigger actions.
  static bool IsTyping();
  static void SetTyping(bool isTyping);

  static RunningPlatform Platform();
  static void SetPlatform(RunningPlatform platform);
  static bool IsPhone() { return Platform() == RunningPlatform::Phone; }
};

}  // namespace lk
