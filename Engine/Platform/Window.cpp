#include "Engine/Platform/Window.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>

#include "Engine/Core/Format.h"
#include "Engine/Core/Math.h"

namespace lk {
namespace {

constexpr int kMinWidth = 480;
constexpr int kMinHeight = 270;
/// The room that the system's title bar and borders take around a window. The true sizes are known only once the
/// window is shown, and asking for them makes the start-up wait on the window manager.
constexpr Vec2Int kFrameRoom = {16, 48};

bool IsSet(const char* variable) {
  const char* value = SDL_getenv(variable);
  return value && *value != '\0';
}

/// Left to itself, SDL falls back to its offscreen driver, and the game would run where nobody can see it.
const char* DriversFor(Window::Mode mode) {
  if (mode == Window::Mode::Offscreen) return "offscreen";
  if (IsSet("SDL_VIDEODRIVER")) return SDL_getenv("SDL_VIDEODRIVER");
  if (IsSet("WAYLAND_DISPLAY")) return "x11,wayland";
  if (IsSet("DISPLAY")) return "x11";
  throw std::runtime_error("Cannot open a window: there is no display (DISPLAY and WAYLAND_DISPLAY are not set).");
}

std::runtime_error OpenError() {
  return std::runtime_error(Format("Cannot open a window on the display: {0}", std::string(SDL_GetError())));
}

}  // namespace

Vec2Int Window::OpeningSize(Vec2Int wanted, Vec2Int usable) {
  if (wanted.x <= 0 || wanted.y <= 0 || (wanted.x <= usable.x && wanted.y <= usable.y)) return wanted;
  const Vec2Int room = {usable.x - kFrameRoom.x, usable.y - kFrameRoom.y};
  const double scale = std::min(static_cast<double>(room.x) / wanted.x, static_cast<double>(room.y) / wanted.y);
  const int width = std::max(FloorToInt(wanted.x * scale), kMinWidth);
  return {width, std::max(FloorToInt(static_cast<double>(width) * wanted.y / wanted.x), kMinHeight)};
}

Window::Window(const std::string& title, int width, int height, Mode mode) {
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, DriversFor(mode), SDL_HINT_OVERRIDE);
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw OpenError();

  // A window larger than the screen would hang the edges of the picture off it. The display is the one that a
  // centred window opens on.
  SDL_Rect usable{};
  if (mode == Mode::Shown && SDL_GetDisplayUsableBounds(0, &usable) == 0) {
    const Vec2Int size = OpeningSize({width, height}, {usable.w, usable.h});
    width = size.x;
    height = size.y;
  }
  _handle = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                             SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!_handle) {
    const std::runtime_error error = OpenError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error(error);
  }
  SDL_SetWindowMinimumSize(_handle, kMinWidth, kMinHeight);
}

Window::~Window() {
  SDL_DestroyWindow(_handle);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Vec2 Window::SizeInPoints() const {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(_handle, &width, &height);
  return {static_cast<float>(width), static_cast<float>(height)};
}

Vec2 Window::SizeInPixels() const {
  int width = 0;
  int height = 0;
  SDL_GetWindowSizeInPixels(_handle, &width, &height);
  return {static_cast<float>(width), static_cast<float>(height)};
}

void Window::Resize(int width, int height) { SDL_SetWindowSize(_handle, width, height); }

bool Window::IsMinimized() const { return (SDL_GetWindowFlags(_handle) & SDL_WINDOW_MINIMIZED) != 0; }

bool Window::IsFullscreen() const { return (SDL_GetWindowFlags(_handle) & SDL_WINDOW_FULLSCREEN) != 0; }

int Window::RefreshRate() const {
  SDL_DisplayMode mode{};
  SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(_handle), &mode);
  return mode.refresh_rate > 0 ? mode.refresh_rate : kUsualRefreshRate;
}

}  // namespace lk
