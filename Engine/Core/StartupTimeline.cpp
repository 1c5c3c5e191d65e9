#include "Engine/Core/StartupTimeline.h"

#include <time.h>

#include <chrono>
#include <cmath>
#include <vector>

#include "Engine/Core/Format.h"
#include "Engine/Core/Log.h"

namespace lk::StartupTimeline {
namespace {

using SteadyClock = std::chrono::steady_clock;

struct Step {
  std::string name;
  double milliseconds;
};

/// What the process spent before its own static objects were made: the loader mapping and linking the libraries
/// and their constructors. Nothing else runs then, so the processor's time is close to the wall clock's.
double TimeBeforeMain() {
  timespec used{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
  return static_cast<double>(used.tv_sec) * 1e3 + static_cast<double>(used.tv_nsec) / 1e6;
}

struct Timeline {
  double beforeMain = TimeBeforeMain();
  SteadyClock::time_point start = SteadyClock::now();
  SteadyClock::time_point last = start;
  std::vector<Step> steps;
  bool isFinished = false;
  std::string text;

  void Add(std::string_view name) {
    const auto now = SteadyClock::now();
    steps.push_back({std::string(name), std::chrono::duration<double, std::milli>(now - last).count()});
    last = now;
  }
};

/// Made when the program's statics are, which is as early as the game's own code can look at a clock.
Timeline& Get() {
  static Timeline timeline;
  return timeline;
}
[[maybe_unused]] const Timeline& made = Get();

std::string Milliseconds(double value) { return Format("{} ms", static_cast<long>(std::lround(value))); }

}  // namespace

void Mark(std::string_view step) noexcept {
  Timeline& timeline = Get();
  if (timeline.isFinished) return;
  try {
    timeline.Add(step);
  } catch (...) {
    // A timeline that cannot grow only leaves a step out of the log.
  }
}

void Finish(std::string_view lastStep) noexcept {
  Timeline& timeline = Get();
  if (timeline.isFinished) return;
  Mark(lastStep);
  timeline.isFinished = true;
  try {
    std::string line = "Start-up: libraries " + Milliseconds(timeline.beforeMain);
    double total = timeline.beforeMain;
    for (const Step& step : timeline.steps) {
      line += Format(", {} {}", step.name, Milliseconds(step.milliseconds));
      total += step.milliseconds;
    }
    timeline.text = line + "; first picture after " + Milliseconds(total);
    Log::Information(timeline.text);
  } catch (...) {
    // Logging never throws, and the line is only for reading.
  }
}

bool IsFinished() noexcept { return Get().isFinished; }

std::string Text() { return Get().text; }

}  // namespace lk::StartupTimeline
