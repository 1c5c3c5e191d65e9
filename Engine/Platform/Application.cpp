#include "Engine/Platform/Application.h"

#include <SDL.h>

#include <chrono>
#include <future>
#include <stdexcept>
#include <thread>
#include <utility>

#include "Engine/Audio/AudioDevice.h"
#include "Engine/Core/StartupTimeline.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/Drawable.h"
#include "Engine/Graphics/Renderer.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/Platform/MainLoop.h"
#include "Engine/Platform/SdlInput.h"
#include "Engine/Platform/Window.h"
#include "Engine/UI/UISystem.h"

namespace lk {
namespace {

using Seconds = std::chrono::duration<float>;
using SteadyClock = std::chrono::steady_clock;

/// After a stall the game goes on from where it was, in place of leaping ahead.
constexpr float kLongestFrame = 0.25f;
/// A rate this low can only be a mistake in the settings file, and would leave the game unplayable.
constexpr int kLowestFrameRate = 10;
/// When the display sets the pace, the loop's own timer runs a little ahead so that the two never fight.
constexpr float kSyncedPeriodShare = 0.9f;

Application* current = nullptr;
bool isQuitting = false;
std::string quitError;
bool wantsVerticalSync = true;
int targetFrameRate = Application::kDefaultFrameRate;

void BuildDrawList(DrawList& list) {
  const CameraView view = Camera::MainView();
  list.Begin(view.WorldToScreenTransform(), view.Pixels);
  list.AddRect(view.World, Camera::MainBackground());
  Drawable::DrawAll(list);
}

}  // namespace

struct Application::WindowJob {
  std::promise<Opened> result;
  std::string title;
  Vec2Int size;
};

Application::Application(ApplicationOptions options) : _options(std::move(options)) {
  // With a window, SDL turns SIGTERM and SIGINT into a request to quit. Without one they end the process as usual.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, _options.Windowless ? "1" : "0");
  SdlInput::DetectPlatform();
  SDL_InitSubSystem(SDL_INIT_EVENTS);
  Vec2Int size = {_options.Width, _options.Height};
  if (!_options.Windowless) {
    // The sound output, the window and the window's drawing each wait on the system, so they come up on threads of
    // their own while the first frame is worked out; the frame is drawn once the window is there. The display is
    // connected first, so that a missing one is told before the game has begun, and the frame has the window's size.
    auto sound = std::async(std::launch::async, &AudioDevice::Open);
    Window::Connect(Window::Mode::Shown);
    size = Window::SizeOnDisplay(size, Window::Mode::Shown);
    auto job = std::make_unique<WindowJob>(WindowJob{{}, _options.Title, size});
    _opening = job->result.get_future();
    // The thread owns the job, and frees it when it is done; where no thread can be had, the window is made here.
    WindowJob* const owned = job.release();
    _openingThread = SDL_CreateThread(&OpenWindowThread, "window", owned);
    if (!_openingThread) OpenWindowThread(owned);
    StartupTimeline::Mark("display");
    // The sound output is there before the first frame, so that nothing that starts playing then stays silent.
    _audio = sound.get();
    StartupTimeline::Mark("sound");
  }
  Screen::SetSize(ToVec2(size));
  isQuitting = false;
  quitError.clear();
  current = this;
}

Application::~Application() {
  // A window that is still on its way is taken, so that it closes before the display does.
  if (_openingThread) SDL_WaitThread(std::exchange(_openingThread, nullptr), nullptr);
  if (_opening.valid()) {
    try {
      Opened opened = _opening.get();
      _window = std::move(opened.window);
      _renderer = std::move(opened.renderer);
    } catch (...) {
      // It never opened, and there is nothing to close.
    }
  }
  MainLoop::Shutdown();
  current = nullptr;
  _renderer.reset();
  _window.reset();
  SDL_Quit();
}

Application& Application::Current() {
  if (!current) throw std::logic_error("No application is running");
  return *current;
}

void Application::Quit() { isQuitting = true; }

void Application::QuitWithError(std::string message) {
  quitError = std::move(message);
  isQuitting = true;
}

const std::string& Application::QuitError() { return quitError; }

bool Application::IsQuitting() { return isQuitting; }

void Application::SetTargetFrameRate(int framesPerSecond) { targetFrameRate = framesPerSecond; }

int Application::TargetFrameRate() { return targetFrameRate; }

void Application::SetVerticalSync(bool enabled) {
  wantsVerticalSync = enabled;
  if (current && current->_renderer) current->_renderer->SetVerticalSync(enabled);
}

// A window on its way opens in a frame of its own.
bool Application::IsFullscreen() { return current && current->_window && current->_window->IsFullscreen(); }

void Application::Run() {
  auto lastStart = SteadyClock::now();
  while (!isQuitting) {
    const auto start = SteadyClock::now();
    const int presentedBefore = _presentedFrames;
    Step(std::min(Seconds(start - std::exchange(lastStart, start)).count(), kLongestFrame));
    std::this_thread::sleep_for(Seconds(FramePeriod(_presentedFrames != presentedBefore)) -
                                (SteadyClock::now() - start));
  }
  if (!quitError.empty()) AwaitWindow();
  if (!quitError.empty() && _window) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, _options.Title.c_str(), quitError.c_str(), _window->Handle());
  }
}

void Application::Step(float deltaSeconds) {
  const bool isStarting = !_options.Windowless && !StartupTimeline::IsFinished();
  const bool isOpening = _opening.valid();
  // Until the window is there, only its own thread may speak to the display.
  if (!isOpening) PollEvents();
  MainLoop::Update(deltaSeconds);
  if (isStarting) StartupTimeline::Mark("first frame");
  AwaitWindow();
  if (isOpening) StartupTimeline::Mark("window");
  BuildDrawList(_list);
  if (!_options.Windowless) Present();
  if (isStarting && _presentedFrames > 0) StartupTimeline::Finish("drawing");
  MainLoop::EndFrame();
}

void Application::Resize(int width, int height) {
  AwaitWindow();
  if (_options.Windowless) {
    Screen::SetSize(ToVec2({width, height}));
  } else {
    _window->Resize(width, height);
  }
}

Bitmap Application::CaptureScreen() {
  UISystem::Layout();
  BuildDrawList(_list);
  return GetRenderer().Capture(_list, RoundToInt(Screen::Size().x), RoundToInt(Screen::Size().y));
}

void Application::PollEvents() {
  for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
    if (event.type == SDL_QUIT) Quit();
    if (event.type == SDL_WINDOWEVENT && !_options.Windowless) {
      Screen::SetSize(_window->SizeInPixels());
      _mustRedraw = true;
    }
    if (!_options.Windowless) SdlInput::Post(event, _window->SizeInPoints());
  }
  if (!_options.Windowless) SdlInput::SyncScreenKeyboard();
}

void Application::Present() {
  if (_window->IsMinimized() || (!_mustRedraw && _list.LooksLike(_shown))) return;
  _renderer->Present(_list, RoundToInt(Screen::Size().y));
  _shown = _list;
  _mustRedraw = false;
  ++_presentedFrames;
}

float Application::FramePeriod(bool wasPresented) const {
  const int displayRate = _window ? _window->RefreshRate() : Window::kUsualRefreshRate;
  const int rate = targetFrameRate > 0 ? std::max(targetFrameRate, kLowestFrameRate) : displayRate;
  const bool isSynced = wasPresented && wantsVerticalSync && rate >= displayRate;
  return (isSynced ? kSyncedPeriodShare : 1) / static_cast<float>(rate);
}

int Application::OpenWindowThread(void* job) {
  const std::unique_ptr<WindowJob> owned(static_cast<WindowJob*>(job));
  try {
    owned->result.set_value(OpenWindow(owned->title, owned->size));
  } catch (...) {
    owned->result.set_exception(std::current_exception());
  }
  return 0;
}

Application::Opened Application::OpenWindow(const std::string& title, Vec2Int size) {
  Opened opened;
  opened.window = std::make_unique<Window>(title, size.x, size.y, Window::Mode::Shown);
  opened.renderer = std::make_unique<Renderer>(opened.window->Handle());
  opened.renderer->LetGo();
  return opened;
}

void Application::AwaitWindow() {
  if (_openingThread) SDL_WaitThread(std::exchange(_openingThread, nullptr), nullptr);
  if (!_opening.valid()) return;
  Opened opened = _opening.get();
  _window = std::move(opened.window);
  _renderer = std::move(opened.renderer);
  _renderer->TakeOver();
  _renderer->SetVerticalSync(wantsVerticalSync);
  // The frame was laid out for the size asked for; a screen of high density has more pixels to it.
  const Vec2 pixels = _window->SizeInPixels();
  if (pixels != Screen::Size()) {
    Screen::SetSize(pixels);
    UISystem::Layout();
  }
}

Renderer& Application::GetRenderer() {
  AwaitWindow();
  if (_renderer) return *_renderer;
  const Window::Mode mode = _options.Windowless ? Window::Mode::Offscreen : Window::Mode::Shown;
  _window = std::make_unique<Window>(_options.Title, _options.Width, _options.Height, mode);
  _renderer = std::make_unique<Renderer>(_window->Handle());
  _renderer->SetVerticalSync(wantsVerticalSync);
  return *_renderer;
}

}  // namespace lk
