#pragma once

#include <memory>
#include <string>

#include "Engine/Graphics/Bitmap.h"
#include "Engine/Graphics/DrawList.h"

namespace lk {

class AudioDevice;
class Renderer;
class Window;

struct ApplicationOptions {
  std::string Title;
  int Width = 1280;
  int Height = 720;
  /// Opens no window, and starts no graphics driver until the screen is captured.
  bool Windowless = false;
};

/// The running engine: window, events, frames and drawing. There is one at a time. Its owner opens the catalog and
/// loads the first scene; destroying it shuts the main loop down.
class Application {
 public:
  static constexpr int kDefaultFrameRate = -1;

  /// Throws, with one line for the player, when a window is wanted and there is no display.
  explicit Application(ApplicationOptions options);
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  /// Throws when there is none.
  static Application& Current();

  /// Ends Run after the current frame. Closing the window and SIGTERM do the same.
  static void Quit();
  /// Quits because the game cannot go on, and tells the player why: the window shows the message before it closes.
  static void QuitWithError(std::string message);
  static bool IsQuitting();
  /// Empty unless the game quit with an error.
  static const std::string& QuitError();
  /// Zero or less follows the display.
  static void SetTargetFrameRate(int framesPerSecond);
  static int TargetFrameRate();
  static void SetVerticalSync(bool enabled);
  static bool IsFullscreen();

  /// Plays frames in real time until the application quits.
  void Run();
  /// One frame: events, the main loop and the draw list, which a real window shows if it looks new.
  void Step(float deltaSeconds);
  /// Changes the size of the window, or of the imagined one.
  void Resize(int width, int height);

  /// Draws the scene as it stands now and reads the whole screen back.
  Bitmap CaptureScreen();
  const DrawList& LastDrawList() const { return _list; }
  /// How many frames have reached the window.
  int PresentedFrames() const { return _presentedFrames; }

 private:
  void PollEvents();
  void Present();
  float FramePeriod(bool wasPresented) const;
  Renderer& GetRenderer();

  ApplicationOptions _options;
  std::unique_ptr<Window> _window;
  std::unique_ptr<Renderer> _renderer;
  std::shared_ptr<AudioDevice> _audio;
  DrawList _list;
  DrawList _shown;
  bool _mustRedraw = true;
  int _presentedFrames = 0;
};

}  // namespace lk
