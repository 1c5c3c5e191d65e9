/*
 * Translates SDL's events into the engine's own and posts them to `Input`. Post chooses by event
 * type, and the helpers turn scan codes into keys, buttons into PointerButton values and positions
 * into screen coordinates that count upwards from the bottom. Mouse positions arrive in window
 * points and need the window's size, while touches arrive as fractions of it.
 */
#include "Engine/Platform/SdlInput.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>

#include "Engine/Graphics/Screen.h"
#include "Engine/Input/Input.h"
#include "Engine/Input/ScreenKeyboard.h"

namespace lk::SdlInput {
namespace {

/// Keys that follow one another in both enumerations.
struct KeyRun {
  SDL_Scancode code;
  Key key;
  int count = 1;
};

// A run of 26 from A covers the alphabet, and one of 10 from Digit1 covers 1 to 9 and then 0,
// which SDL places after 9. `Key` must keep the same order within each run. Several codes may lead
// to one key, as both Enter keys do.
constexpr auto kKeyRuns = std::to_array<KeyRun>({
    {SDL_SCANCODE_A, Key::A, 26},
    {SDL_SCANCODE_1, Key::Digit1, 10},
    {SDL_SCANCODE_KP_1, Key::Digit1, 10},
    {SDL_SCANCODE_F1, Key::F1, 12},
    {SDL_SCANCODE_SPACE, Key::Space},
    {SDL_SCANCODE_BACKSPACE, Key::Backspace},
    {SDL_SCANCODE_DELETE, Key::Delete},
    {SDL_SCANCODE_HOME, Key::Home},
    {SDL_SCANCODE_END, Key::End},
    {SDL_SCANCODE_LEFT, Key::Left},
    {SDL_SCANCODE_RIGHT, Key::Right},
    {SDL_SCANCODE_UP, Key::Up},
    {SDL_SCANCODE_DOWN, Key::Down},
    {SDL_SCANCODE_ESCAPE, Key::Escape},
    {SDL_SCANCODE_AC_BACK, Key::Escape},
    {SDL_SCANCODE_RETURN, Key::Enter},
    {SDL_SCANCODE_KP_ENTER, Key::Enter},
    {SDL_SCANCODE_TAB, Key::Tab},
    {SDL_SCANCODE_PAGEUP, Key::PageUp},
    {SDL_SCANCODE_PAGEDOWN, Key::PageDown},
    {SDL_SCANCODE_PRINTSCREEN, Key::PrintScreen},
    {SDL_SCANCODE_LSHIFT, Key::LeftShift},
    {SDL_SCANCODE_RSHIFT, Key::RightShift},
    {SDL_SCANCODE_LCTRL, Key::LeftControl},
    {SDL_SCANCODE_RCTRL, Key::RightControl},
    {SDL_SCANCODE_LALT, Key::LeftAlt},
    {SDL_SCANCODE_RALT, Key::RightAlt},
});

Key KeyAt(SDL_Scancode code) {
  for (const KeyRun& run : kKeyRuns) {
    // For C the index from A is 2, which gives the key two after Key::A. A code in front of the
    // run gives a negative index and is passed over.
    const int index = static_cast<int>(code) - static_cast<int>(run.code);
    if (index >= 0 && index < run.count) return static_cast<Key>(static_cast<int>(run.key) + index);
  }
  return Key::None;
}

bool IsPaste(const SDL_Keysym& key) {
  // The key's position counts only when the layout gives it a symbol beyond ASCII. On a Russian
  // layout the V key yields a Cyrillic letter and still pastes; on Dvorak it yields K and does
  // not.
  const bool isV = key.sym == SDLK_v || (key.scancode == SDL_SCANCODE_V && key.sym > SDLK_DELETE);
  return (isV && (key.mod & (KMOD_CTRL | KMOD_GUI)) != 0) || (key.sym == SDLK_INSERT && (key.mod & KMOD_SHIFT) != 0);
}

void PostKey(const SDL_KeyboardEvent& event) {
  const KeyEvent posted{KeyAt(event.keysym.scancode), event.state == SDL_PRESSED, event.repeat != 0};
  if (posted.isDown && IsPaste(event.keysym)) {
    // The clipboard's text is posted in place of the key press. SDL allocates the string, and the
    // caller has to release it with SDL_free.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    if (text) Input::Post(TextEvent{text.get()});
  } else if (posted.key != Key::None) {
    posted.isDown ? Input::Post(posted) : Input::PostRelease(posted.key, posted);
  }
}

// SDL measures y downwards and the engine upwards, so a quarter of the way from the top becomes
// 0.75 of the screen's height.
Vec2 ToScreen(Vec2 fractionFromTop) { return Vec2{fractionFromTop.x, 1 - fractionFromTop.y} * Screen::Size(); }

// Half a point is added to aim at the middle of the point: in a window 800 wide, x = 799 becomes
// 799.5 / 800, just inside the edge.
Vec2 ToScreen(Vec2Int point, Vec2 windowSize) { return ToScreen((ToVec2(point) + Vec2{0.5F, 0.5F}) / windowSize); }

void PostButton(const SDL_MouseButtonEvent& event, Vec2 windowSize) {
  // The index in this array becomes the PointerButton value, so the order must match that
  // enumeration.
  constexpr std::array kButtons{SDL_BUTTON_LEFT, SDL_BUTTON_RIGHT, SDL_BUTTON_MIDDLE};
  const auto* found = std::ranges::find(kButtons, event.button);
  // Further buttons, such as those on a mouse's side, are ignored.
  if (found == kButtons.end()) return;
  const MouseButtonEvent posted{static_cast<PointerButton>(found - kButtons.begin()), event.state == SDL_PRESSED,
                                ToScreen({event.x, event.y}, windowSize)};
  posted.isDown ? Input::Post(posted) : Input::PostRelease(KeyOf(posted.button), posted);
}

void PostTouch(const SDL_TouchFingerEvent& event, TouchPhase phase) {
  Input::Post(TouchEvent{event.fingerId, phase, ToScreen({event.x, event.y})});
}

}  // namespace

void DetectPlatform() {
  const std::string_view system = SDL_GetPlatform();
  if (system == "Android" || system == "iOS") Input::SetPlatform(RunningPlatform::Phone);
  // Each device is heard once, as itself.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
}

void Post(const SDL_Event& event, Vec2 windowSize) {
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      PostKey(event.key);
      break;
    case SDL_TEXTINPUT:
      Input::Post(TextEvent{event.text.text});
      break;
    case SDL_MOUSEMOTION:
      Input::Post(MouseMoveEvent{ToScreen({event.motion.x, event.motion.y}, windowSize)});
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      PostButton(event.button, windowSize);
      break;
    case SDL_MOUSEWHEEL:
      // The precise amounts keep the fractions of a notch that SDL's whole-number fields lose.
      Input::Post(WheelEvent{{event.wheel.preciseX, event.wheel.preciseY}});
      break;
    case SDL_FINGERDOWN:
      PostTouch(event.tfinger, TouchPhase::Began);
      break;
    case SDL_FINGERMOTION:
      PostTouch(event.tfinger, TouchPhase::Moved);
      break;
    case SDL_FINGERUP:
      PostTouch(event.tfinger, TouchPhase::Ended);
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_LEAVE) Input::Post(MouseLeaveEvent{});
      break;
    default:
      break;
  }
}

void SyncScreenKeyboard() {
  if (!SDL_HasScreenKeyboardSupport() || !ScreenKeyboard::IsSupported()) return;
  const bool isWanted = ScreenKeyboard::IsOpen() || Input::IsTyping();
  // Acts only when the wanted state differs from SDL's, so repeated calls do not start or stop
  // text input again.
  if (isWanted != (SDL_IsTextInputActive() == SDL_TRUE)) isWanted ? SDL_StartTextInput() : SDL_StopTextInput();
}

}  // namespace lk::SdlInput
