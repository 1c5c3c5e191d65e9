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

Application::Application(ApplicationOptions options) : _options(std::move(options)) {
  // With a window, SDL turns SIGTERM and SIGINT into a request to quit. Without one they end the process as usual.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, _options.Windowless ? "1" : "0");
  SdlInput::DetectPlatform();
  if (!_options.Windowless) {
    // The sound output opens while the window and its drawing come up, since each of them waits on the system. It is
    // there before the first frame, so that nothing that starts playing then stays silent.
    auto sound = std::async(std::launch::async, &AudioDevice::Open);
    GetRenderer();
    StartupTimeline::Mark("window");
    _audio = sound.get();
    StartupTimeline::Mark("sound");
  }
  SDL_InitSubSystem(SDL_INIT_EVENTS);
  Screen::SetSize(_window ? _window->SizeInPixels() : ToVec2({_options.Width, _options.Height}));
  isQuitting = false;
  quitError.clear();
  current = this;
}

Application::~Application() {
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
  if (!quitError.empty() && _window) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, _options.Title.c_str(), quitError.c_str(), _window->Handle());
  }
}

void Application::Step(float deltaSeconds) {
  const bool isStarting = !_options.Windowless && !StartupTimeline::IsFinished();
  PollEvents();
  MainLoop::Update(deltaSeconds);
  if (isStarting) StartupTimeline::Mark("first frame");
  BuildDrawList(_list);
  if (!_options.Windowless) Present();
  if (isStarting && _presentedFrames > 0) StartupTimeline::Finish("drawing");
  MainLoop::EndFrame();
}

void Application::Resize(int width, int height) {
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

Renderer& Application::GetRenderer() {
  if (_renderer) return *_renderer;
  const Window::Mode mode = _options.Windowless ? Window::Mode::Offscreen : Window::Mode::Shown;
  _window = std::make_unique<Window>(_options.Title, _options.Width, _options.Height, mode);
  _renderer = std::make_unique<Renderer>(_window->Handle());
  _renderer->SetVerticalSync(wantsVerticalSync);
  return *_renderer;
}

}  // namespace lk
