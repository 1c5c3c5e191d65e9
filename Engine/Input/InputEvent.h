#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "Engine/Core/Vec2.h"
#include "Engine/Input/Key.h"

namespace lk {

// Positions are screen pixels from the bottom-left corner.

struct KeyEvent {
  Key key = Key::None;
  bool isDown = true;
  bool isRepeat = false;
};

/// Typed or pasted text.
struct TextEvent {
  std::string text;
};

struct MouseMoveEvent {
  Vec2 position;
};

struct MouseButtonEvent {
  PointerButton button = PointerButton::Left;
  bool isDown = true;
  Vec2 position;
};

struct MouseLeaveEvent {};

/// In notches; y is positive away from the player.
struct WheelEvent {
  Vec2 delta;
};

enum class TouchPhase : std::uint8_t { Began, Moved, Ended };

struct TouchEvent {
  std::int64_t finger = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position;
};

using InputEvent =
    std::variant<KeyEvent, TextEvent, MouseMoveEvent, MouseButtonEvent, MouseLeaveEvent, WheelEvent, TouchEvent>;

}  // namespace lk
