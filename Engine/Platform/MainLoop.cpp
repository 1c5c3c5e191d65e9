/*
 * Runs the engine's systems in a fixed order. In Update, input comes before the frame hooks,
 * tweens and due tasks, and layout comes last, so it sees what they changed. Shutdown clears the
 * assets only after the tasks, scenes and interface that may use them.
 */
#include "Engine/Platform/MainLoop.h"

#include "Engine/Assets/Catalog.h"
#include "Engine/Core/Clock.h"
#include "Engine/Input/Input.h"
#include "Engine/Scene/SceneGraph.h"
#include "Engine/Tasks/Waits.h"
#include "Engine/Tweens/TweenAnimator.h"
#include "Engine/UI/UISystem.h"

namespace lk::MainLoop {

void Update(float delta) {
  Clock::BeginFrame(delta);
  Input::BeginFrame();
  UISystem::HandleInput();
  SceneGraph::RunFrameHooks(delta);
  TweenAnimator::Update(delta);
  FrameWait::ResumeDue(WaitPhase::Update);
  SceneGraph::RunLateFrameHooks(delta);
  UISystem::Layout();
}

void EndFrame() {
  FrameWait::ResumeDue(WaitPhase::EndOfFrame);
  SceneGraph::FreeDestroyed();
}

void Shutdown() {
  detail::RunningTask::DestroyAll();
  SceneGraph::Clear();
  // The last hooks may have started more.
  detail::RunningTask::DestroyAll();
  TweenAnimator::Clear();
  UISystem::Reset();
  Input::Reset();
  Catalog::Clear();
}

}  // namespace lk::MainLoop
