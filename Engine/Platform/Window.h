#pragma once

#include <string>

#include "Engine/Core/Vec2.h"

struct SDL_Window;

namespace lk {

/// The system's window, and the connection to the display for as long as it lives.
class Window {
 public:
  enum class Mode { Shown, Offscreen };

  static constexpr int kUsualRefreshRate = 60;

  /// The size to open a window of the wanted size at on a display whose usable area (the screen less its panels) is
  /// `usable`: the wanted size where it fits, else the largest of the same shape that fits with the system's frame
  /// around it, but never under the smallest size the window takes.
  static Vec2Int OpeningSize(Vec2Int wanted, Vec2Int usable);

  /// Throws when the display cannot be opened. An offscreen window needs none.
  Window(const std::string& title, int width, int height, Mode mode);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  SDL_Window* Handle() const { return _handle; }
  /// The unit of pointer events; on a high-density screen a point is several pixels.
  Vec2 SizeInPoints() const;
  Vec2 SizeInPixels() const;
  void Resize(int width, int height);
  bool IsMinimized() const;
  bool IsFullscreen() const;
  int RefreshRate() const;

 private:
  SDL_Window* _handle = nullptr;
};

}  // namespace lk
