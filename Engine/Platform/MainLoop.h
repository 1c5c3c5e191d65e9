#pragma once

/// The steps of one frame that need no window. The application draws between Update and EndFrame.
namespace lk::MainLoop {

/// Advances the clock and gives the input to the interface, then runs the frame hooks, the tweens, the tasks that are
/// due and the late hooks, and lays the interface out.
void Update(float delta);
/// Resumes the tasks that wait for the frame's end and frees what was destroyed.
void EndFrame();
/// Destroys the waiting tasks without resuming them, then the scenes, then the assets.
void Shutdown();

}  // namespace lk::MainLoop
