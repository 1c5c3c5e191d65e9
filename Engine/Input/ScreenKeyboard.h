#pragma once

#include <string>

#include "Engine/Input/InputEvent.h"

namespace lk {

/// The on-screen keyboard of a phone, with one line of text that starts empty. It is open for as
/// long as this object lives; of several, the newest gets the text.
class ScreenKeyboard {
 public:
  ScreenKeyboard();
  ~ScreenKeyboard();
  ScreenKeyboard(const ScreenKeyboard&) = delete;
  ScreenKeyboard& operator=(const ScreenKeyboard&) = delete;

  static bool IsSupported();
  static bool IsOpen();
  /// Gives an event to the open keyboard, if there is one.
  static void Receive(const InputEvent& event);

  const std::string& Text() const { return _text; }

 private:
  std::string _text;
};

}  // namespace lk
