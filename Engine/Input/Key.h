#pragma once

#include <cstddef>
#include <cstdint>

namespace lk {

/// Anything that can be held down. Keyboard keys are named by their place on a US keyboard, so
/// W, A, S and D are under the same fingers in every layout.
enum class Key : std::uint8_t {
  // clang-format off
  None,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, Digit0,
  Space, Backspace, Delete, Home, End, Left, Right, Up, Down,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Escape, Enter, Tab, PageUp, PageDown, PrintScreen,
  LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
  MouseLeft, MouseRight, MouseMiddle,
  Touch,  ///< Held while any finger is down.
  Wheel,  ///< Held in each frame in which the wheel turns.
  // clang-format on
};

constexpr std::size_t kKeyCount = static_cast<std::size_t>(Key::Wheel) + 1;

/// Whether a text field that has the focus needs the key for itself.
constexpr bool IsTypingKey(Key key) { return key >= Key::A && key <= Key::Down; }

/// A finger counts as the left button.
enum class PointerButton : std::uint8_t { Left, Right, Middle };

constexpr Key KeyOf(PointerButton button) {
  return static_cast<Key>(static_cast<int>(Key::MouseLeft) + static_cast<int>(button));
}

}  // namespace lk
