#pragma once

#include <string>
#include <string_view>

namespace lk {

/// The steps of the start-up and how long each one took on the wall clock, so that a step that grows slow shows in
/// the log of every build. The line is logged once, when the first picture is on the screen; marks after that are
/// ignored, so code that runs again later (a reload of the first scene) may mark freely.
namespace StartupTimeline {

/// Ends the step that has run since the previous mark, under this name.
void Mark(std::string_view step) noexcept;
/// Ends the last step and logs the line: the time before `main` (loading the program and its libraries), then each
/// step, then the whole.
void Finish(std::string_view lastStep) noexcept;
bool IsFinished() noexcept;
/// The line as it is, or was, logged.
std::string Text();

}  // namespace StartupTimeline

}  // namespace lk
